#include "master/agents/AgentListForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/Context.h"
#include "master/agents/AgentRegistry.h"
#include "platform/db/Database.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/RecordChoice.h"

namespace orva {

AgentListForm::AgentListForm(Context& ctx, const QString& name, const AgentListSetup& setup)
    : AgentCardForm(ctx, name, setup.caption, setup.provinceLabel, QStringLiteral("Aggiorna dati utente")),
      setup_(setup) {
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo1->setEditable(true);
  DBCombo1->setInsertPolicy(QComboBox::NoInsert);
  DBCombo1->lineEdit()->setMaxLength(master::kAgentNameWidth);
  head()->addWidget(new QLabel(setup_.listLabel, this), 0, 0);
  head()->addWidget(DBCombo1, 0, 1);
  head()->setColumnStretch(1, 1);
  Command1 = commandButton(*this, "Command1", QStringLiteral("Inserimento"), QStringLiteral("Inserimento nuovo utente"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Provvigioni"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Cancella"), QStringLiteral("Eliminazione Utente"));
  for (int i = 0; QPushButton* b : {Command1, Command2, Command3}) buttons()->insertWidget(i++, b);
  QList<QWidget*> clicked = clickedAgentBoxes();
  clicked.append(notew);
  watchClicks(DBCombo1, clicked);
  // The list box's text is the name the save writes: it counts with the
  // agent's boxes.

  connect(DBCombo1, &QComboBox::activated, this, [this](int row) { choose(row); });
  connect(Command1, &QPushButton::clicked, this, [this] { inserimento(); });
  connect(Command2, &QPushButton::clicked, this, [this] { provvigioni(); });
  connect(Command3, &QPushButton::clicked, this, [this] { cancella(); });
  connect(Command4, &QPushButton::clicked, this, [this] { salva(); });
  connect(Command6, &QPushButton::clicked, this, [this] { uscita(); });
}

void AgentListForm::onLoad() {
  AgentCardForm::onLoad();
  fillList();
  chiaro();
}

void AgentListForm::recordChanged(const RecordChange& change) {
  // The list read again keeps the name the clerk typed over it.
  if (change.table == setup_.agents.table) showStored([this] { fillList(); });
}

void AgentListForm::fillList() {
  const QString typed = DBCombo1->currentText();
  DBCombo1->clear();
  if (db::Database* data = ctx_.dataDb()) {
    for (const master::AgentListEntry& a : master::listAgents(*data, setup_.agents)) DBCombo1->addItem(a.name, a.code);
  }
  // Nothing is selected in the list until the user picks an agent.
  DBCombo1->setCurrentIndex(-1);
  DBCombo1->setEditText(typed);
}

void AgentListForm::clearChoice() {
  showRecord([this] {
    DBCombo1->setCurrentIndex(-1);
    DBCombo1->setEditText(QString());
    azzera();
    chosen_ = 0;
    chosenName_.clear();
  });
}

void AgentListForm::choose(int row) {
  // The list box left on the agent shown (its edit ends as the focus goes)
  // keeps the agent as the boxes show it, with what was typed there.
  if (chosen_ != 0 && row >= 0 && DBCombo1->itemData(row).toInt() == chosen_) return;
  // Another agent: what was edited in the boxes of the one shown is asked
  // about first (the list box's text is also where the clerk looks for
  // the next one); kept, the one shown stays with its name.
  if (chosen_ != 0 && !mayChooseAnother(*this, *DBCombo1, chosen_)) return;
  azzera();
  highlight(DBCombo1);
  chosen_ = 0;
  chosenName_.clear();
  // The agent picked stays in hand for the forms that follow.
  const QString name = DBCombo1->currentText().left(master::kAgentShortNameWidth);
  const int32_t picked = row >= 0 ? DBCombo1->itemData(row).toInt() : 0;
  WorkingState& ws = ctx_.ws();
  ws.dageatt = name;
  ws.ageatt = picked;
  db::Database* data = ctx_.dataDb();
  if (picked == 0 || !data) return;
  const auto agent = master::readAgent(*data, setup_.agents, picked);
  if (!agent) return;
  // The boxes show the agent as stored.
  showRecord([&] {
    chosen_ = agent->codage;
    chosenName_ = name;
    DBCombo1->setEditText(agent->dscagente);
    showAgent(*agent);
  });
}

void AgentListForm::salva() {
  if (chosen_ != 0) {
    if (!taxNumbersAccepted(*this, taxNumberBoxes())) return;
    db::Database* data = ctx_.dataDb();
    master::AgentRecord agent;
    agent.codage = chosen_;
    agent.dscagente = DBCombo1->currentText();
    readAgentBoxes(agent);
    // An agent deleted meanwhile is not written back.
    const WriteDoor door(*this);
    const master::AgentWrite written =
        data ? master::updateAgent(*data, setup_.agents, agent) : master::AgentWrite::Failed;
    if (written == master::AgentWrite::Failed) {
      door.failed(WriteAction::Save, data, setup_.notSaved);
      return;
    }
    if (written == master::AgentWrite::Written && !setup_.saved.isEmpty()) messages().info(setup_.saved);
  }
  clearChoice();
  uscita();
}

void AgentListForm::inserimento() { leaveFor(setup_.newAgentForm); }

void AgentListForm::uscita() {
  FormRegistry& registry = forms();
  if (!close()) return;
  registry.reload(QStringLiteral("main"));
}

}  // namespace orva
