#include "master/suppliers/for03.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "platform/forms/QueryGrid.h"
#include "master/suppliers/SupplierStore.h"
#include "master/suppliers/TypedCode.h"

namespace orva {

const QString for03::kMsgNoSupplier = QStringLiteral("ATTENZIONE !!!. Selezionare prima un Fornitore ...");
const QString for03::kAskDelete = QStringLiteral("Sei sicuro di voler cancellare questo Fornitore ...");
const QString for03::kMsgNotDeleted =
    QStringLiteral("Questo Fornitore non può essere eliminato perchè ha dei movimenti in scadenze ...");
const QString for03::kAll = QStringLiteral("           T U T T I ");
const QString for03::kActive = QStringLiteral("           A T T I V I");
const QString for03::kSuspended = QStringLiteral("           S O S P E S I ");

for03::for03(Context& ctx) : Form(ctx, QStringLiteral("for03")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Gestione Fornitori"));
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  Label1->setText(QStringLiteral("Fornitori Selezionati "));
  deslisw = make<QLineEdit>(QStringLiteral("deslisw"));
  deslisw->setReadOnly(true);
  deslisw->setFocusPolicy(Qt::NoFocus);
  ricw = make<QLineEdit>(QStringLiteral("ricw"));
  pivaw = make<QLineEdit>(QStringLiteral("pivaw"));
  indw = make<QLineEdit>(QStringLiteral("indw"));
  codw = make<QLineEdit>(QStringLiteral("codw"));
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  rows_ = new GridModel(this);
  rows_->setObjectName(QStringLiteral("Data1"));
  setUpGrid(*flex1);
  flex1->setModel(rows_);
  Command4 = make<QPushButton>(QStringLiteral("Command4"));
  Command4->setText(QStringLiteral("Visualizza/Modifica"));
  Command2 = make<QPushButton>(QStringLiteral("Command2"));
  Command2->setText(QStringLiteral("Nuovo"));
  Command6 = make<QPushButton>(QStringLiteral("Command6"));
  Command6->setText(QStringLiteral("Elimina"));
  Command1 = make<QPushButton>(QStringLiteral("Command1"));
  Command1->setText(QStringLiteral("Cambia"));
  Cmdesc = make<QPushButton>(QStringLiteral("Cmdesc"));
  Cmdesc->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  Cmdesc->setToolTip(QStringLiteral("Uscita programma"));

  auto* title = new QHBoxLayout;
  title->addWidget(Label1);
  title->addWidget(deslisw, 1);
  auto* searches = new QGridLayout;
  searches->addWidget(new QLabel(QStringLiteral("Ricerca alfabetica"), this), 0, 0);
  searches->addWidget(ricw, 1, 0);
  searches->addWidget(new QLabel(QStringLiteral("Ricerca per Partita Iva"), this), 0, 1);
  searches->addWidget(pivaw, 1, 1);
  searches->addWidget(new QLabel(QStringLiteral("Ricerca per indirizzo"), this), 0, 2);
  searches->addWidget(indw, 1, 2);
  searches->addWidget(new QLabel(QStringLiteral("Per Codice"), this), 0, 3);
  searches->addWidget(codw, 1, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command4);
  buttons->addWidget(Command2);
  buttons->addWidget(Command6);
  buttons->addWidget(Command1);
  buttons->addStretch(1);
  buttons->addWidget(Cmdesc);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(title);
  layout->addLayout(searches);
  layout->addWidget(flex1);
  layout->addLayout(buttons);
  resize(1000, 540);

  setEntryOrder({ricw, pivaw, indw, codw});
  connect(ricw, &QLineEdit::textChanged, this, [this] { searchByName(); });
  connect(pivaw, &QLineEdit::textChanged, this, [this] { searchByVatNumber(); });
  connect(indw, &QLineEdit::textChanged, this, [this] { searchByAddress(); });
  connect(codw, &QLineEdit::textChanged, this, [this] { searchByCode(); });
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { rowClicked(at.row()); });
  connect(flex1, &QTableView::doubleClicked, this, [this](const QModelIndex& at) { rowChosen(at.row()); });
  connect(Command4, &QPushButton::clicked, this, [this] { visualizza(); });
  connect(Command2, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command6, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command1, &QPushButton::clicked, this, [this] { cambia(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] { esci(); });
}

void for03::onLoad() {
  WorkingState& ws = ctx_.ws();
  const QString state = ws.tiposel.trimmed();
  master::SupplierSearch search;
  search.order = master::SupplierOrder::Name;
  if (!state.isEmpty()) {
    search.condition = master::SupplierSearch::Condition::State;
    search.value = state;
  }
  run(search);
  deslisw->setText(state == QStringLiteral("A")   ? kActive
                   : state == QStringLiteral("S") ? kSuspended
                                                  : kAll);
  // A look-up opened afterwards from an earlier caller hands its choice to
  // no form until a caller form loads again.
  for (int k = 1; k <= 50; ++k) ws.chiama[k] = " ";
  const bool card = forms().has(QStringLiteral("for01"));
  Command4->setEnabled(card);
  Command2->setEnabled(card);
  ricw->setFocus();
}

void for03::run(const master::SupplierSearch& search) {
  search_ = search;
  master::loadSupplierRows(*rows_, ctx_.dataDb(), master::SupplierColumns::Grid, search_);
  vedo();
}

void for03::vedo() { setGridWidths(*flex1, 300, {600, 3200, 3200, 700, 1200, 1200, 600, 500}); }

void for03::searchFrom(QWidget* box, master::SupplierOrder order, const QVariant& value) {
  paintFieldBase(box, yellow());
  run({master::SupplierSearch::Condition::From, order, value});
}

void for03::searchByName() { searchFrom(ricw, master::SupplierOrder::Name, ricw->text()); }

void for03::searchByVatNumber() { searchFrom(pivaw, master::SupplierOrder::VatNumber, pivaw->text()); }

void for03::searchByAddress() { searchFrom(indw, master::SupplierOrder::Address, indw->text()); }

void for03::searchByCode() { searchFrom(codw, master::SupplierOrder::Code, master::typedCode(codw->text())); }

void for03::rowClicked(int row) {
  const auto key = master::supplierRowKey(*rows_, row);
  if (!key) return;
  WorkingState& ws = ctx_.ws();
  ws.forsel = key->code;
  ws.dforsel = key->name;
}

void for03::rowChosen(int row) {
  if (!master::supplierRowKey(*rows_, row)) return;
  rowClicked(row);
  visualizza();
}

void for03::visualizza() {
  if (ctx_.ws().forsel == 0) {
    messages().critical(kMsgNoSupplier);
    return;
  }
  forms().show(QStringLiteral("for01"));
}

void for03::nuovo() {
  WorkingState& ws = ctx_.ws();
  FormRegistry& registry = forms();
  close();
  ws.forsel = 0;
  ws.dforsel = "";
  registry.show(QStringLiteral("for01"));
}

void for03::elimina() {
  // The supplier the user sees highlighted, whatever `forsel` holds.
  const auto key = master::supplierRowKey(*rows_, flex1->currentIndex().row());
  if (!key) {
    messages().critical(kMsgNoSupplier);
    return;
  }
  if (messages().show({kAskDelete, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes}) != MsgAnswer::Yes) return;
  db::Database* data = ctx_.dataDb();
  if (!data || master::deleteSupplier(*data, key->code) != master::SupplierDeletion::Deleted) {
    messages().critical(kMsgNotDeleted);
    return;
  }
  // The deleted supplier is no one to open a card on.
  WorkingState& ws = ctx_.ws();
  if (ws.forsel == key->code) {
    ws.forsel = 0;
    ws.dforsel = "";
  }
  run(search_);
}

void for03::cambia() {
  WorkingState& ws = ctx_.ws();
  const bool toActive = ws.tiposel != "A";
  ws.tiposel = toActive ? "A" : "S";
  deslisw->setText(toActive ? kActive : kSuspended);
  run({master::SupplierSearch::Condition::State, search_.order, ws.tiposel.trimmed()});
}

void for03::esci() {
  close();
  ctx_.ws().tiposel = "";
}

bool for03::enterPressed(QWidget* field) {
  if (field == codw) {
    Command4->setFocus();
    return false;
  }
  if (field == flex1) {
    rowChosen(flex1->currentIndex().row());
    return false;
  }
  return Form::enterPressed(field);
}

bool for03::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down &&
      (watched == ricw || watched == pivaw || watched == indw || watched == codw)) {
    flex1->setFocus();
    return true;
  }
  return Form::eventFilter(watched, event);
}

}  // namespace orva
