/*
 * Enters a new agent into whichever agents table the setup names. onLoad proposes a code and
 * empties the form; salva checks the name, then the tax numbers, writes through addAgent and shows
 * the agents form. The code is shared through `ageatt` in the working state, set to the proposal
 * on opening and to the code really used after a save.
 */
#include "master/agents/NewAgentForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/Context.h"
#include "master/agents/AgentListForm.h"
#include "master/agents/AgentMessages.h"
#include "master/agents/AgentRegistry.h"
#include "platform/db/Database.h"

namespace orva {

NewAgentForm::NewAgentForm(Context& ctx, const QString& name, const NewAgentSetup& setup)
    : AgentCardForm(ctx, name, QStringLiteral("Inserimento Agente"), setup.provinceLabel,
                    QStringLiteral("Registra Utente")),
      setup_(setup) {
  desutw = make<QLineEdit>(QStringLiteral("desutw"));
  desutw->setMaxLength(master::kAgentNameWidth);
  head()->addWidget(new QLabel(QStringLiteral("Agente"), this), 1, 0);
  head()->addWidget(desutw, 1, 1, 1, 3);
  head()->setColumnStretch(3, 1);
  QList<QWidget*> clicked = clickedAgentBoxes();
  // The name box belongs to this form, so it is added to the shared boxes here to be highlighted
  // by a click like them.
  clicked.prepend(desutw);
  watchClicks(desutw, clicked);

  connect(Command4, &QPushButton::clicked, this, [this] { salva(); });
  connect(Command6, &QPushButton::clicked, this, [this] { uscita(); });
}

void NewAgentForm::onLoad() {
  AgentCardForm::onLoad();
  db::Database* data = ctx_.dataDb();
  // The proposal reserves nothing: another agent may take the code before the save, and addAgent
  // then picks a new one.
  const std::optional<int32_t> next = data ? master::nextAgentCode(*data, setup_.agents) : std::nullopt;
  // Without a readable table the save finds the free code itself.
  proposed_ = next.value_or(1);
  ctx_.ws().ageatt = proposed_;
  azzera();
  chiaro();
  desutw->setFocus();
}

void NewAgentForm::azzera() {
  AgentCardForm::azzera();
  desutw->clear();
}

void NewAgentForm::salva() {
  FormRegistry& registry = forms();
  if (desutw->text().trimmed().isEmpty()) {
    messages().critical(master::kMsgAgentNameRequired);
    highlight(desutw);
    // The agents form comes up in front; this one keeps what was typed.
    registry.show(setup_.listForm);
    return;
  }
  if (!taxNumbersAccepted(*this, taxNumberBoxes())) return;
  master::AgentRecord agent;
  agent.codage = proposed_;
  // Stored as typed; the trim above serves the empty check only.
  agent.dscagente = desutw->text();
  readAgentBoxes(agent);
  db::Database* data = ctx_.dataDb();
  {
    // Lives for the write alone: its block ends before the form closes and the agents form is
    // shown.
    const WriteDoor door(*this);
    const std::optional<int32_t> code = data ? master::addAgent(*data, setup_.agents, agent) : std::nullopt;
    if (!code) {
      door.failed(WriteAction::Save, data, setup_.notSaved);
      return;
    }
    // May differ from the proposal, such as 9 when 8 was taken meanwhile.
    ctx_.ws().ageatt = *code;
  }
  close();
  registry.show(setup_.listForm);
}

void NewAgentForm::uscita() { close(); }

}  // namespace orva
