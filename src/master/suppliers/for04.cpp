/*
 * Looks up a supplier on behalf of another form. onLoad() settles the starting supplier and runs
 * the first search; after that a change in a search box runs its own search through run(), which
 * refills the grid and selects the first row. Enter in the grid goes through choose(), which makes
 * the row the working supplier, lets anagr() read it again and hand it to the caller, and closes.
 * `forsel` and `dforsel` in the working state link these steps, so they must be set before anagr()
 * runs.
 */
#include "master/suppliers/for04.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "master/lookup/CallerRegister.h"
#include "platform/forms/ListParts.h"
#include "platform/forms/QueryGrid.h"
#include "master/suppliers/SupplierCallers.h"
#include "master/suppliers/SupplierStore.h"
#include "master/suppliers/TypedCode.h"
#include "master/suppliers/for01.h"
#include "app/SharedMessages.h"

namespace orva {

for04::for04(Context& ctx) : Form(ctx, QStringLiteral("for04")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Gestione Fornitori"));
  SSTab1 = make<QTabWidget>(QStringLiteral("SSTab1"));
  auto* page = new QWidget(SSTab1);
  codforw = make<QLineEdit>(QStringLiteral("codforw"), page);
  desforw = make<QLineEdit>(QStringLiteral("desforw"), page);
  indirw = make<QLineEdit>(QStringLiteral("indirw"), page);
  flex1 = make<QTableView>(QStringLiteral("flex1"), page);
  rows_ = new GridModel(this);
  rows_->setObjectName(QStringLiteral("Data1"));
  setUpGrid(*flex1);
  flex1->setModel(rows_);
  auto* g = new QGridLayout(page);
  g->addWidget(new QLabel(QStringLiteral("Per Codice"), page), 0, 0);
  g->addWidget(codforw, 1, 0);
  g->addWidget(new QLabel(QStringLiteral("Per Descrizione "), page), 0, 1);
  g->addWidget(desforw, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Per Indirizzo "), page), 0, 2);
  g->addWidget(indirw, 1, 2);
  g->addWidget(flex1, 2, 0, 1, 3);
  g->setColumnStretch(1, 1);
  g->setColumnStretch(2, 1);
  SSTab1->addTab(page, QStringLiteral("Ricerca Fornitore"));

  Command3 = make<QPushButton>(QStringLiteral("Command3"));
  Command3->setText(QStringLiteral("Nuovo"));
  Command3->setToolTip(QStringLiteral("Inserimento fornitore"));
  Command2 = make<QPushButton>(QStringLiteral("Command2"));
  Command2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  Command2->setToolTip(QStringLiteral("Uscita programma"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command3);
  buttons->addStretch(1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SSTab1);
  layout->addLayout(buttons);
  resize(900, 500);

  // The address box has no highlight and no keys of its own.
  setEntryOrder({codforw, desforw, flex1});
  connect(codforw, &QLineEdit::textChanged, this, [this] { codeChanged(); });
  connect(desforw, &QLineEdit::textChanged, this, [this] { nameChanged(); });
  connect(indirw, &QLineEdit::textChanged, this, [this] { addressChanged(); });
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { rowClicked(at.row()); });
  connect(Command3, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void for04::onLoad() {
  WorkingState& ws = ctx_.ws();
  // An opening must arrive through openOn() before the form loads. It overwrites the working
  // supplier, since anagr() later reads the code from there and not from the opening.
  if (opening_) {
    ws.forsel = opening_->code;
    ws.dforsel = opening_->name;
  }
  // The opening search below decides what the grid shows.
  seedSearchBox(codforw, QString::number(ws.forsel));
  seedSearchBox(desforw, ws.dforsel);
  // With `forsel` 120 the grid starts at code 120 in code order; with 0 it starts at the text in
  // the name box, in name order. The focus below goes to the matching box.
  if (ws.forsel != 0) run({master::SupplierSearch::Condition::From, master::SupplierOrder::Code, ws.forsel});
  else run({master::SupplierSearch::Condition::From, master::SupplierOrder::Name, desforw->text()});
  Command3->setEnabled(forms().has(QStringLiteral("for01")));
  (ws.forsel != 0 ? codforw : desforw)->setFocus();
}

void for04::run(const master::SupplierSearch& search) {
  search_ = search;
  master::loadSupplierRows(*rows_, ctx_.dataDb(), master::SupplierColumns::LookUp, search_);
  vedo();
  // Done after each load, so that a row is already selected when the user moves down into the
  // grid.
  selectFirstRow(*flex1);
}

void for04::vedo() { setGridWidths(*flex1, 300, {800, 3200, 3200, 1800}); }

void for04::codeChanged() {
  // An emptied box is turned into "0". Clearing a 7 sets "0", that change calls this method again
  // and searches from there; returning at once keeps it to a single search.
  if (codforw->text().isEmpty()) {
    // Setting the text runs this search again.
    codforw->setText(QStringLiteral("0"));
    return;
  }
  run({master::SupplierSearch::Condition::From, master::SupplierOrder::Code, master::typedCode(codforw->text())});
}

void for04::nameChanged() {
  // Searches are not combined: the text in the other two boxes stays visible but plays no part in
  // this one.
  run({master::SupplierSearch::Condition::From, master::SupplierOrder::Name, desforw->text()});
}

void for04::addressChanged() {
  run({master::SupplierSearch::Condition::From, master::SupplierOrder::Address, indirw->text()});
}

void for04::rowClicked(int row) {
  const auto key = master::supplierRowKey(*rows_, row);
  if (!key) return;
  WorkingState& ws = ctx_.ws();
  ws.forsel = key->code;
  ws.dforsel = key->name;
}

void for04::choose(int row) {
  // Without this test a missing row would hand over the supplier that was chosen before.
  if (!master::supplierRowKey(*rows_, row)) return;
  // Enter may fall on a row reached with the arrow keys, which no click has made the working
  // supplier.
  rowClicked(row);
  // Zeroed before anagr(), so the caller already finds 0 when the supplier is handed over.
  ctx_.ws().sedsel = 0;
  anagr();
  // The look-up closes whatever anagr() did: handed over, refused as suspended, or found nothing.
  close();
}

void for04::anagr() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  // Without a database, or when the supplier is gone, nothing is handed over and `statosel` keeps
  // its earlier value.
  if (!data) return;
  // Read again: the supplier may have changed or gone since the grid was filled.
  const auto supplier = master::readSupplier(*data, ws.forsel);
  if (!supplier) return;
  // Blanks and case do not matter, so " s" counts as suspended. A state that is null becomes an
  // empty text and counts as active.
  if (supplier->stato.value_or(QString()).trimmed().compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0) {
    messages().info(kMsgCustomerSuspended);
    ws.statosel = "S";
    return;
  }
  // Set before the hand-off, so the receiving side can already read it.
  ws.statosel = "A";
  // The caller marks come from the opening; a look-up shown without one passes an empty set along
  // with the working state.
  handSupplierToCaller(answeredCallers(ws, opening_ ? opening_->callers : CallerMarks{}), forms(), *supplier);
}

void for04::nuovo() {
  WorkingState& ws = ctx_.ws();
  // Cleared so that no earlier supplier remains chosen while a new one is entered. Unlike the list
  // for03, this window stays open behind the card.
  ws.forsel = 0;
  ws.dforsel = "";
  forms().show<for01>(QStringLiteral("for01"), SupplierCardOpening{});
}

bool for04::enterPressed(QWidget* field) {
  if (field == flex1) {
    choose(flex1->currentIndex().row());
    return false;
  }
  return Form::enterPressed(field);
}

bool for04::escapePressed(QWidget* field) {
  // Escape closes from these three fields only; in the address box it is left unanswered.
  if (field == codforw || field == desforw || field == flex1) {
    close();
    return true;
  }
  return false;
}

bool for04::eventFilter(QObject* watched, QEvent* event) {
  // The event type is tested first because only a key event may be cast to QKeyEvent; the
  // conditions are evaluated left to right.
  if (event->type() == QEvent::KeyPress && (watched == codforw || watched == desforw) &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
    flex1->setFocus();
    return true;
  }
  return Form::eventFilter(watched, event);
}

}  // namespace orva
