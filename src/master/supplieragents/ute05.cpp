/*
 * Manages the supplier agents by giving the shared agent list its registry, labels and messages.
 * Deleting and opening commissions are handled here, and both stop with a message while no agent
 * is chosen, that is, while the chosen code is 0.
 */
#include "master/supplieragents/ute05.h"

#include "app/Context.h"
#include "master/agents/AgentRegistry.h"
#include "platform/db/Database.h"
#include "master/agents/AgentMessages.h"
#include "master/commissions/CommissionRowsForm.h"

namespace orva {

ute05::ute05(Context& ctx)
    : AgentListForm(ctx, QStringLiteral("ute05"),
                    {master::supplierAgents(), QStringLiteral("Gestione Agenti Fornitori"), QStringLiteral("Agente :"),
                     QStringLiteral("Prov."), QStringLiteral("ute05a"), kMsgSupplierAgentNotUpdated, kMsgSupplierAgentSaved}) {}

void ute05::cancella() {
  if (!agentChosen()) {
    messages().info(master::kMsgChooseAgentFirst);
    return;
  }
  if (messages().show({master::kAskDeleteAgent, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes}) !=
      MsgAnswer::Yes) {
    return;
  }
  db::Database* db = ctx_.dataDb();
  // The list shows the agent gone itself.
  const WriteDoor door(*this, {});
  // A closed archive gives a null pointer and counts as a failed deletion, so it is reported the
  // same way and the pointer is never followed.
  switch (db ? master::deleteAgent(*db, master::supplierAgents(), chosenAgent()) : master::AgentDeletion::Failed) {
    case master::AgentDeletion::InUse:
      messages().critical(kMsgNamedBySupplier);
      return;
    case master::AgentDeletion::Failed:
      door.failed(WriteAction::Delete, db, kMsgSupplierAgentNotDeleted);
      return;
    case master::AgentDeletion::Deleted:
    // An agent already gone is treated like one just deleted: the list is stale in both cases and
    // has to be filled again.
    case master::AgentDeletion::Missing:
      break;
  }
  // The choice goes together with the row, since cancella() and provvigioni() both act on the
  // chosen code.
  clearChoice();
  fillList();
}

void ute05::provvigioni() {
  if (!agentChosen()) {
    messages().info(master::kMsgChooseAgentFirst);
    return;
  }
  CommissionOpening opening;
  opening.agent = chosenAgent();
  opening.agentName = chosenName();
  openCommissions(*this, QStringLiteral("Ute03a"), opening);
}

}  // namespace orva
