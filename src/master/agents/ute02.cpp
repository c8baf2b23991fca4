#include "master/agents/ute02.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/Context.h"
#include "master/agents/AgentMessages.h"
#include "master/agents/AgentStore.h"
#include "platform/db/Database.h"
#include "master/commissions/CommissionRowsForm.h"

namespace orva {

ute02::ute02(Context& ctx)
    : AgentListForm(ctx, QStringLiteral("ute02"),
                    {master::salesAgents(), QStringLiteral("Gestione Agenti"), QStringLiteral("Agente"),
                     QStringLiteral("Provincia"), QStringLiteral("ute02a"), master::kMsgAgentNotSaved, {}}) {
  codicew = make<QLineEdit>(QStringLiteral("codicew"));
  codicew->setReadOnly(true);
  head()->addWidget(new QLabel(QStringLiteral("Codice"), this), 0, 2);
  head()->addWidget(codicew, 0, 3);
}

void ute02::azzera() {
  AgentListForm::azzera();
  codicew->clear();
}

void ute02::choose(int row) {
  AgentListForm::choose(row);
  if (chosenAgent() != 0) codicew->setText(QString::number(chosenAgent()));
}

void ute02::cancella() {
  if (messages().show({master::kAskDeleteAgent, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes}) !=
      MsgAnswer::Yes) {
    return;
  }
  // Before a choice there is no agent to delete.
  if (chosenAgent() == 0) return;
  db::Database* data = ctx_.dataDb();
  {
    const WriteDoor door(*this, {});
    const master::AgentDeletion done =
        data ? master::deleteAgent(*data, chosenAgent()) : master::AgentDeletion::Failed;
    clearChoice();
    if (done != master::AgentDeletion::Deleted && done != master::AgentDeletion::Missing) {
      door.failed(WriteAction::Delete, data, master::kMsgAgentNotDeleted);
      return;
    }
  }
  close();
}

void ute02::provvigioni() {
  // The agent the form shows, whatever agent another window took in hand.
  if (chosenAgent() == 0) {
    messages().info(master::kMsgChooseAgentFirst);
    return;
  }
  CommissionOpening opening;
  opening.agent = chosenAgent();
  opening.agentName = chosenName();
  openCommissions(*this, QStringLiteral("Ute03"), opening);
}

}  // namespace orva
