#include "master/supplieragents/ute05.h"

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
#include "master/codes/ClickHighlight.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva {

const QString ute05::kMsgSaved = QStringLiteral("Aggiornamento dati Agente eseguita con successo...");
const QString ute05::kMsgNotSaved = QStringLiteral("ATTENZIONE !!!. Aggiornamento dati Agente non riuscito ...");
const QString ute05::kAskDelete = QStringLiteral("ATTENZIONE ! ! !. Sei sicuro di voler cancellare questo Agente...");
const QString ute05::kMsgNamedBySupplier =
    QStringLiteral("Questo Agente non può essere eliminato perchè è associato ad uno o più Fornitori ...");
const QString ute05::kMsgNotDeleted = QStringLiteral("ATTENZIONE !!!. Eliminazione dell'Agente non riuscita ...");
const QString ute05::kMsgNoAgent = QStringLiteral("ATTENZIONE !!!. Prima selezionare un Agente");

ute05::ute05(Context& ctx) : Form(ctx, QStringLiteral("ute05")), boxes(*this), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Gestione Agenti Fornitori"));
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo1->setEditable(true);
  DBCombo1->setInsertPolicy(QComboBox::NoInsert);
  DBCombo1->lineEdit()->setMaxLength(45);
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

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Agente :"), this), 0, 0);
  grid->addWidget(DBCombo1, 0, 1, 1, 3);
  boxes.layOut(*grid, 1, *this);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command1, Command2, Command3}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(Command4);
  buttons->addWidget(Command6);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  resize(620, 480);

  QList<QWidget*> restored = boxes.all();
  restored.append(DBCombo1);
  highlight_ = new ClickHighlight(this, restored);
  // A click paints these; moving with Tab changes no colour.
  const QList<QWidget*> clickable = {boxes.codfiw, boxes.indirw, boxes.notew, boxes.pivaw,
                                     boxes.cittaw, boxes.capw,   boxes.Provw};
  for (QWidget* box : clickable) highlight_->watch(box);

  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { choose(row); });
  connect(Command1, &QPushButton::clicked, this, [this] { inserimento(); });
  connect(Command2, &QPushButton::clicked, this, [this] { provvigioni(); });
  connect(Command3, &QPushButton::clicked, this, [this] { cancella(); });
  connect(Command4, &QPushButton::clicked, this, [this] { salva(); });
  connect(Command6, &QPushButton::clicked, this, [this] { uscita(); });
}

void ute05::onLoad() { loadList(); }

void ute05::loadList() {
  DBCombo1->clear();
  if (db::Database* db = ctx_.dataDb()) {
    auto rs = db::Recordset::query(*db, QStringLiteral("SELECT codage, dscagente FROM agentif ORDER BY dscagente"));
    for (; !rs.eof(); rs.moveNext())
      DBCombo1->addItem(rs.text(QStringLiteral("dscagente")), QVariant::fromValue<qlonglong>(rs.number("codage")));
  }
  emptyListText();
}

void ute05::emptyListText() {
  DBCombo1->setCurrentIndex(-1);
  DBCombo1->clearEditText();
}

void ute05::azzera() { boxes.clear(); }

void ute05::chiaro() { highlight_->chiaro(); }

void ute05::choose(int row) {
  WorkingState& ws = ctx_.ws();
  azzera();
  highlight_->highlight(DBCombo1);
  chosen_ = false;
  code_ = 0;
  const bool listed = row >= 0 && row < DBCombo1->count();
  ws.dageatt = listed ? DBCombo1->itemText(row) : QString();
  ws.ageatt = listed ? int32_t(DBCombo1->itemData(row).toLongLong()) : 0;
  db::Database* db = ctx_.dataDb();
  if (!db || ws.ageatt == 0) return;
  const auto agent = readSupplierAgent(*db, ws.ageatt);
  if (!agent) return;
  DBCombo1->setEditText(agent->dscagente);
  boxes.show(*agent);
  chosen_ = true;
  code_ = ws.ageatt;
}

void ute05::salva() {
  if (chosen_) {
    db::Database* db = ctx_.dataDb();
    SupplierAgentRecord agent = boxes.read();
    agent.dscagente = DBCombo1->currentText();
    const SupplierAgentWrite written = db ? updateSupplierAgent(*db, code_, agent) : SupplierAgentWrite::Refused;
    if (written == SupplierAgentWrite::Refused) {
      messages().critical(kMsgNotSaved);
      return;
    }
    if (written == SupplierAgentWrite::Written) messages().info(kMsgSaved);
  }
  emptyListText();
  azzera();
  uscita();
}

void ute05::cancella() {
  if (!chosen_) {
    messages().info(kMsgNoAgent);
    return;
  }
  if (messages().show({kAskDelete, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes}) != MsgAnswer::Yes) return;
  db::Database* db = ctx_.dataDb();
  const SupplierAgentDeletion outcome = db ? deleteSupplierAgent(*db, code_) : SupplierAgentDeletion::Refused;
  switch (outcome) {
    case SupplierAgentDeletion::NamedBySupplier:
      messages().critical(kMsgNamedBySupplier);
      return;
    case SupplierAgentDeletion::Refused:
      messages().critical(kMsgNotDeleted);
      return;
    case SupplierAgentDeletion::Deleted:
    case SupplierAgentDeletion::NoSuchAgent:
      break;
  }
  chosen_ = false;
  code_ = 0;
  azzera();
  loadList();
}

void ute05::provvigioni() {
  if (!chosen_) {
    messages().info(kMsgNoAgent);
    return;
  }
  ctx_.ws().ageatt = code_;
  leaveFor(QStringLiteral("Ute03a"));
}

void ute05::inserimento() {
  leaveFor(QStringLiteral("ute05a"));
}

void ute05::uscita() {
  FormRegistry& registry = forms();
  close();
  registry.reload(QStringLiteral("main"));
}

}  // namespace orva
