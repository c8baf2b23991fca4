/*
 * Runs the entry window of one supplier order on top of SupplierOrderForm. Enter in a header box
 * goes through enterPressed, which saves the header with creot and moves the focus; a supplier
 * code goes first through supplierConfirmed and anagr, which can stop the save. `supplier_`,
 * `suspended_` and `supplierRefused_` carry the result from one step to the next. Lines come in
 * through the item search or the pick grid, and after a pick caltot rereads lines and totals from
 * the database under `key_`.
 */
#include "purchase/orders/ord02.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/SupplierOrders.h"
#include "items/linesearch/art07o.h"
#include "items/pickgrids/OrderListPicks.h"
#include "master/lookup/CallerRegister.h"
#include "master/suppliers/SupplierCallers.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/QueryGrid.h"
#include "purchase/orders/SupplierOrderCommands.h"
#include "purchase/orders/SupplierOrderPicks.h"
#include "purchase/orders/ReceiptFormParts.h"
#include "purchase/orders/SupplierOrderMessages.h"

namespace orva::purchase {

namespace ord02_detail {

const QString kTotalShown = QStringLiteral("#,###,##0.00");
const QString kQuantityShown = QStringLiteral("###,##0.00");

// What sets this form apart for the shared SupplierOrderForm: its name, its print caller, its
// captions and its button order. Command9 and Command10 are listed here although this class
// creates them itself.
const SupplierOrderFormKind kOrder{
    .name = "ord02",
    .print = OrderPrintCaller::Order,
    .confirmCaption = "Confermi tutte le quantità",
    .badgeTip = "Uscita programma",
    .splits = SplitConfirmation::Untouched,
    .showsControlled = true,
    .buttonOrder = {"Command1", "Command3", "Command2", "Command4", "Command5", "Command6", "Command7", "Command9",
                    "Command10", "Command8"},
};

QColor blue() { return QColor(0, 0, 255); }

// Starts from the box's own palette, so that only the text colour changes and its other colours
// stay.
void paintText(QLineEdit* box, const QColor& colour) {
  QPalette p = box->palette();
  p.setColor(QPalette::Text, colour);
  box->setPalette(p);
}

}  // namespace ord02_detail

// The boxes and the two extra buttons must exist before layOut and setEntryOrder, which take their
// pointers; the connections likewise need the buttons made.
ord02::ord02(Context& ctx) : SupplierOrderForm(ctx, ord02_detail::kOrder) {
  buildBoxes();
  Command9 = commandButton(*this, "Command9", QStringLiteral("Creazione Lotti"), QStringLiteral("Creazione lotti"));
  Command10 = commandButton(*this, "Command10", QStringLiteral("Da &Listino"),
                            QStringLiteral("Immissione Articoli da listino"));
  buildButtons();
  connect(Command9, &QPushButton::clicked, this, [this] { creaLotti(); });
  connect(Command10, &QPushButton::clicked, this, [this] { daListino(); });
  layOut();
  setEntryOrder({datacow, riforw, desforw, numerw, dataw, codforw});
  writesHeader();
  // "Tel." is a free box: the order neither fills it nor keeps what is typed there.
  notWritten({Text1}, NotWritten::ShownOnly);
  // The date is never saved with the header: it is handed to the new lines
  // as theirs.
  notWritten({dataw}, NotWritten::RunParameter);
}

void ord02::buildBoxes() {
  using ord02_detail::blue;
  using ord02_detail::paintText;
  datacow = entryBox(*this, "datacow", 10, Qt::AlignRight);
  takeDates(datacow);
  riforw = entryBox(*this, "riforw", 10);
  desforw = entryBox(*this, "desforw", 45);
  codforw = entryBox(*this, "codforw", 10, Qt::AlignCenter);
  numerw = entryBox(*this, "numerw", 0, Qt::AlignCenter);
  dataw = entryBox(*this, "dataw", 10, Qt::AlignRight);
  takeDates(dataw);
  indirw = entryBox(*this, "indirw", 0);
  capw = entryBox(*this, "capw", 0);
  cittaw = entryBox(*this, "cittaw", 0);
  pivaw = entryBox(*this, "pivaw", 0);
  Text1 = entryBox(*this, "Text1", 10);
  numbolw = entryBox(*this, "numbolw", 0);
  datbolw = entryBox(*this, "datbolw", 0);
  takeDates(datbolw);
  numfaw = entryBox(*this, "numfaw", 0);
  datfaw = entryBox(*this, "datfaw", 0);
  takeDates(datfaw);
  numerw->setReadOnly(true);
  for (QLineEdit* grey : {numerw, dataw}) paintBox(grey, lightGrey());
  for (QLineEdit* b : {desforw, codforw, indirw, capw, cittaw, pivaw}) paintText(b, blue());
  for (QLineEdit* shown : {indirw, capw, cittaw, pivaw, numbolw, datbolw, numfaw, datfaw}) showOnly(shown);

  flex1 = makeLinesGrid(*this, "flex1", lines_);

  totcow = entryBox(*this, "totcow", 0, Qt::AlignCenter);
  qcow = entryBox(*this, "qcow", 0, Qt::AlignCenter);
  imponw = entryBox(*this, "imponw", 0, Qt::AlignRight);
  imposw = entryBox(*this, "imposw", 0, Qt::AlignRight);
  totalw = entryBox(*this, "totalw", 0, Qt::AlignRight);
  for (QLineEdit* total : {totcow, qcow, imponw, imposw, totalw}) showOnly(total);

  // A four-digit date is completed at once: "1503" is the 15th of March of the working year.
}

void ord02::layOut() {
  auto* page = new QVBoxLayout(this);
  auto* head = headerGrid();
  addHeaderRow(head, this, 0, QStringLiteral("Numero"),
               {{numerw, 0}, {headerLabel(this, "Data"), 0}, {dataw, 0}, {headerLabel(this, "Dt.di cons."), 0},
                {datacow, 0}, {headerLabel(this, "Rif.ord.for."), 0}, {riforw, 1}});
  addHeaderRow(head, this, 1, QStringLiteral("Fornitore"),
               {{codforw, 0}, {desforw, 3}, {headerLabel(this, "Tel."), 0}, {Text1, 1}});
  addHeaderRow(head, this, 2, QStringLiteral("Indirizzo"), {{indirw, 3}, {capw, 0}, {cittaw, 2}, {pivaw, 1}});
  addRecordedRow(head, 3);
  fixWidths({{numerw, 80}, {dataw, 95}, {datacow, 95}, {codforw, 80}, {capw, 60}});
  page->addLayout(head);
  page->addWidget(flex1, 1);

  auto* totals = new QGroupBox(QStringLiteral("TOTALI"), this);
  auto* totalRow = new QHBoxLayout(totals);
  for (const auto& [title, box] : std::initializer_list<std::pair<const char*, QLineEdit*>>{
           {"Q.Ordinate", totcow}, {"Q.Consegnate", qcow}, {"Imponibile", imponw}, {"Imposta", imposw},
           {"Totale", totalw}}) {
    box->setMinimumWidth(95);
    totalRow->addWidget(totalFrame(this, QString::fromUtf8(title), box));
  }
  auto* lower = new QHBoxLayout;
  lower->addWidget(totals, 1);
  lower->addWidget(Command8);
  page->addLayout(lower);
  page->addLayout(
      splitButtonRow({Command1, Command3, Command5, Command10, Command7, Command9}, {Command4, Command6, Command2}));
  resize(1100, 680);
}

void ord02::onLoad() {
  loadOrder();
  datacow->setFocus();
}

void ord02::registerLookups() { registerSupplierOrderCaller(ctx_.ws()); }

// Command10 also needs the pick grid registered, so it can stay grey while the others are enabled;
// Command2, Command8 and Command9 are not touched here.
void ord02::enableOrderButtons(bool enabled) {
  for (QPushButton* b : {Command1, Command3, Command4, Command5, Command6, Command7}) b->setEnabled(enabled);
  Command10->setEnabled(enabled && forms().has(QStringLiteral("art07i")));
}

// Rereads rather than adds up: the grid is reloaded and the totals are asked of the database, so
// it belongs after a write that changes the lines. With no database open the boxes show a default
// SupplierOrderTotals.
void ord02::caltot() {
  using namespace ord02_detail;
  reloadLines();
  documents::SupplierOrderTotals t;
  if (db::Database* data = ctx_.dataDb()) t = documents::supplierOrderTotals(*data, key_);
  imposw->setText(formatNumber(t.tax, kTotalShown));
  imponw->setText(formatNumber(t.taxable, kTotalShown));
  totalw->setText(formatNumber(t.total, kTotalShown));
  totcow->setText(formatNumber(t.ordered, kQuantityShown));
  qcow->setText(formatNumber(t.delivered, kQuantityShown));
}

// Returns false only for a suspended supplier. A code that is neither found nor suspended still
// returns true; it is the save that refuses it, which creot notes in `supplierRefused_`. The agent
// in the working state changes only for a supplier found and not suspended, and one without an
// agent sets it to 0.
bool ord02::anagr(int32_t supplier) {
  const ShownSupplier shown = showSupplierRecord(supplier);
  suspended_ = shown.suspended;
  if (shown.found && !shown.suspended) ctx_.ws().agesel = shown.agent.value_or(0);
  return !shown.suspended;
}

// With no supplier nothing is written and `supplierRefused_` keeps its last value, which is why
// supplierConfirmed clears it before calling.
bool ord02::creot() {
  if (supplier_ == 0) return false;
  const SupplierOrderHeaderResult result = saveHeader(std::nullopt);
  supplierRefused_ = result.outcome == SupplierOrderHeaderOutcome::UnknownSupplier;
  return result.saved();
}

// A code of 0, as from an empty box, leaves the supplier already held in place: with supplier 120
// loaded, emptying the code and pressing Enter saves the header for 120 again. The check on
// `suspended_` then uses the answer of the last anagr.
void ord02::supplierConfirmed(int32_t supplier, QWidget* next) {
  if (supplier != 0) {
    supplier_ = supplier;
    ctx_.ws().forsel = supplier;
    anagr(supplier);
  }
  // Leaves before creot, so confirming a suspended supplier writes no header and moves no focus.
  if (suspended_) return;
  supplierRefused_ = false;
  const bool saved = creot();
  chiaro();
  if (saved) enableOrderButtons(true);
  // A supplier refused keeps the focus in its code.
  (supplierRefused_ ? codforw : next)->setFocus();
}

void ord02::receive(const QString& field, const QString& value) {
  receiveIntoField(*this, field, value);
  // The supplier chosen in the look-up is the one the next save names.
  if (field == QStringLiteral("codforw")) supplier_ = int32_t(value.trimmed().toLongLong());
}

// Each box handled here sets the focus itself and returns false; the others are left to Form. The
// path is `riforw` to `datacow`, `datacow` to `codforw`, `codforw` to `desforw`, `desforw` to
// Command5, unless the supplier is refused or suspended.
bool ord02::enterPressed(QWidget* field) {
  // Saves if a supplier is already known; before that creot writes nothing and Enter only moves
  // on.
  if (field == datacow || field == riforw) {
    creot();
    chiaro();
    (field == datacow ? static_cast<QWidget*>(codforw) : datacow)->setFocus();
    return false;
  }
  if (field == codforw) {
    int32_t code = 0;
    if (!codforw->text().trimmed().isEmpty()) {
      bool whole = false;
      code = codforw->text().trimmed().toInt(&whole);
      // toInt also fails when the number does not fit 32 bits: "12a" and "3000000000" both stop
      // here, with `supplier_` unchanged.
      if (!whole) {
        messages().critical(kMsgNotNumeric);
        return false;
      }
    }
    supplierConfirmed(code, desforw);
    return false;
  }
  if (field == desforw) {
    // Confirms the supplier already held; the name typed in the box is not looked up.
    supplierConfirmed(supplier_, Command5);
    if (!suspended_) paintBox(desforw, highlightColour());
    return false;
  }
  return Form::enterPressed(field);
}

bool ord02::f3Pressed(QWidget* field) {
  if (field != flex1 || !hasHeader_) return SupplierOrderForm::f3Pressed(field);
  // The item chosen starts a new line of this order in the received-line
  // editor, whatever line another editor left behind.
  forms().close(QStringLiteral("Ord01"));
  if (!forms().has(QStringLiteral("art07o"))) return true;
  registerCaller(ctx_.ws(), callerEntry::ord02);
  forms().showFor<art07o>(*this, QStringLiteral("art07o"),
                          receivedLineSearch(forms(), this, QStringLiteral("Ord01"), key_, desforw->text()));
  return true;
}

void ord02::daListino() {
  if (!hasHeader_ || !forms().has(QStringLiteral("art07i"))) return;
  // What every line takes of the order, as the order now shows it.
  SupplierLineRequest order;
  order.key = key_;
  order.supplierName = desforw->text();
  // A date box that gives no date falls back to today, so the lines still get one.
  order.date = typedDate(dataw).value_or(ctx_.clock().today());
  order.today = ctx_.clock().today();
  // The grid offers the supplier's own list, and only its items; each is
  // written as the line editor writes it typed.
  const QString list = supplierList_;
  // The writer captures the order and the list by value, so it still holds them after this
  // function returns; the lines take the order as it was shown when the grid opened, whatever is
  // typed in the boxes later.
  const items::OrderListPickOpening opening{
      {key_.company, key_.year, key_.number},
      list,
      desforw->text().trimmed(),
      formName(),
      [order, list](db::Database& data, const QList<items::PickedItem>& picks) {
        return writeSupplierOrderPicks(data, order, list, picks);
      }};
  forms().showFor<items::OrderListPickTarget>(*this, QStringLiteral("art07i"), opening);
}

// The picks are already stored when this is called, so the form only needs caltot to reread them.
void ord02::linesPicked(const items::PickedDocument&) {
  caltot();
  flex1->setFocus();
}

void ord02::creaLotti() {
  if (!messages().ask(kAskCreateLots, kTitleCreateLots, MsgIcon::Information, MsgAnswer::No)) return;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The lots go on the lines, none of the header's boxes.
  const WriteDoor door(*this, {});
  switch (createOrderLots(*data, key_)) {
    case SupplierOrderChange::Done: break;
    case SupplierOrderChange::DocumentGone: letGoOfGoneDocument(*this); return;
    case SupplierOrderChange::Failed: door.failed(WriteAction::Save, data, kMsgOrderWriteFailed); return;
  }
  reloadLines();
  if (lines_->rowCount() > 0) {
    selectFirstRow(*flex1);
    vedo();
  }
  messages().info(kMsgLotsCreated);
}

}  // namespace orva::purchase
