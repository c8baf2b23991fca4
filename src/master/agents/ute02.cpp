#include "master/agents/ute02.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "master/agents/AgentMessages.h"
#include "master/agents/AgentStore.h"
#include "master/codes/ClickHighlight.h"
#include "platform/db/Database.h"

namespace orva {

ute02::ute02(Context& ctx) : Form(ctx, QStringLiteral("ute02")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Gestione Agenti"));
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo1->setEditable(true);
  DBCombo1->setInsertPolicy(QComboBox::NoInsert);
  DBCombo1->lineEdit()->setMaxLength(master::kAgentNameWidth);
  codicew = make<QLineEdit>(QStringLiteral("codicew"));
  codicew->setReadOnly(true);
  QWidget* boxes = buildAgentBoxes(*this);

  Command1 = make<QPushButton>(QStringLiteral("Command1"));
  Command1->setText(QStringLiteral("Inserimento"));
  Command1->setToolTip(QStringLiteral("Inserimento nuovo utente"));
  Command2 = make<QPushButton>(QStringLiteral("Command2"));
  Command2->setText(QStringLiteral("Provvigioni"));
  Command3 = make<QPushButton>(QStringLiteral("Command3"));
  Command3->setText(QStringLiteral("Cancella"));
  Command3->setToolTip(QStringLiteral("Eliminazione Utente"));
  Command4 = make<QPushButton>(QStringLiteral("Command4"));
  Command4->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  Command4->setToolTip(QStringLiteral("Aggiorna dati utente"));
  Command6 = make<QPushButton>(QStringLiteral("Command6"));
  Command6->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  Command6->setToolTip(QStringLiteral("Uscita programma"));

  auto* head = new QGridLayout;
  head->addWidget(new QLabel(QStringLiteral("Agente"), this), 0, 0);
  head->addWidget(DBCombo1, 0, 1);
  head->addWidget(new QLabel(QStringLiteral("Codice"), this), 0, 2);
  head->addWidget(codicew, 0, 3);
  head->setColumnStretch(1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  buttons->addWidget(Command3);
  buttons->addStretch(1);
  buttons->addWidget(Command4);
  buttons->addWidget(Command6);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(boxes);
  layout->addLayout(buttons);
  resize(640, 440);

  QList<QWidget*> all = agentBoxes();
  all.prepend(DBCombo1);
  highlight_ = new ClickHighlight(this, all);
  for (QWidget* box : std::initializer_list<QWidget*>{codfiw, indirw, notew, pivaw, cittaw, capw, Provw}) highlight_->watch(box);

  connect(DBCombo1, &QComboBox::activated, this, [this](int row) { choose(row); });
  connect(Command1, &QPushButton::clicked, this, [this] { inserimento(); });
  connect(Command2, &QPushButton::clicked, this, [this] { provvigioni(); });
  connect(Command3, &QPushButton::clicked, this, [this] { cancella(); });
  connect(Command4, &QPushButton::clicked, this, [this] { salva(); });
  connect(Command6, &QPushButton::clicked, this, [this] { uscita(); });
}

void ute02::onLoad() {
  fillList();
  chiaro();
}

void ute02::fillList() {
  const QString typed = DBCombo1->currentText();
  DBCombo1->clear();
  if (db::Database* data = ctx_.dataDb()) {
    for (const master::AgentListEntry& a : master::agentList(*data)) DBCombo1->addItem(a.name, a.code);
  }
  // Nothing is selected in the list until the user picks an agent.
  DBCombo1->setCurrentIndex(-1);
  DBCombo1->setEditText(typed);
}

void ute02::azzera() {
  AgentBoxes::azzera();
  codicew->clear();
}

void ute02::chiaro() { highlight_->chiaro(); }

void ute02::choose(int row) {
  azzera();
  chiaro();
  paintFieldBase(DBCombo1, yellow());
  chosen_ = 0;
  WorkingState& ws = ctx_.ws();
  ws.dageatt = DBCombo1->currentText().left(master::kAgentShortNameWidth);
  ws.ageatt = row >= 0 ? DBCombo1->itemData(row).toInt() : 0;
  db::Database* data = ctx_.dataDb();
  if (ws.ageatt == 0 || !data) return;
  const auto agent = master::readAgent(*data, ws.ageatt);
  if (!agent) return;
  chosen_ = agent->codage;
  DBCombo1->setEditText(agent->dscagente);
  codicew->setText(QString::number(agent->codage));
  showAgent(*agent);
}

void ute02::clearAll() {
  DBCombo1->setEditText(QString());
  azzera();
}

void ute02::salva() {
  if (chosen_ != 0) {
    db::Database* data = ctx_.dataDb();
    master::AgentRecord agent;
    agent.codage = chosen_;
    agent.dscagente = DBCombo1->currentText();
    readAgentBoxes(agent);
    // An agent deleted meanwhile is not written back.
    if (!data || master::updateAgent(*data, agent) == master::AgentWrite::Failed) {
      messages().critical(master::kMsgAgentNotSaved);
      return;
    }
  }
  clearAll();
  FormRegistry& registry = forms();
  close();
  registry.reload(QStringLiteral("main"));
}

void ute02::cancella() {
  if (messages().show({master::kAskDeleteAgent, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes}) !=
      MsgAnswer::Yes) {
    return;
  }
  // Before a choice there is no agent to delete.
  if (chosen_ == 0) return;
  db::Database* data = ctx_.dataDb();
  const master::AgentDeletion done = data ? master::deleteAgent(*data, chosen_) : master::AgentDeletion::Failed;
  clearAll();
  if (done == master::AgentDeletion::Deleted || done == master::AgentDeletion::Missing) {
    chosen_ = 0;
    close();
    return;
  }
  chosen_ = 0;
  messages().critical(master::kMsgAgentNotDeleted);
}

void ute02::provvigioni() {
  if (ctx_.ws().ageatt == 0) {
    messages().info(master::kMsgChooseAgentFirst);
    return;
  }
  leaveFor(QStringLiteral("Ute03"));
}

void ute02::inserimento() {
  leaveFor(QStringLiteral("ute02a"));
}

void ute02::uscita() {
  FormRegistry& registry = forms();
  close();
  registry.reload(QStringLiteral("main"));
}

}  // namespace orva
