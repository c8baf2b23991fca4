/*
 * Turns a supplier order into a counter-invoice from a form that opens with a proposed number and
 * the data already on the order. Loading fills the boxes in a fixed sequence and ends with the
 * totals, which are computed from the order's key and the charges in the boxes. The same key and
 * charges later go into the request for the counter-invoice, together with the supplier's invoice
 * data. The order's state, read at loading, decides whether creation is refused at once. After a
 * successful creation, or when the order turns out to be gone, the form gives way to the order
 * selection.
 */
#include "purchase/counterinvoices/ord04a.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/WorkingYearCounter.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/DocumentChange.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentTypes.h"
#include "documents/Numbering.h"
#include "documents/SupplierOrders.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"
#include "purchase/counterinvoices/ReceiptMessages.h"
#include "purchase/orders/ReceiptFormParts.h"

namespace orva::purchase {

namespace ord04a_detail {

QLineEdit* boldBox(QLineEdit* box) {
  QFont f = box->font();
  f.setBold(true);
  f.setPointSize(12);
  box->setFont(f);
  return box;
}

}  // namespace ord04a_detail

ord04a::ord04a(Context& ctx) : OrderTotalsForm(ctx, QStringLiteral("ord04a")) {
  using ord04a_detail::boldBox;
  buildBoxes(QStringLiteral("Crea Fattura"), [this] { creaFattura(); });
  for (QLineEdit* big : {numordw, annordw, numbow, annobow}) boldBox(big);
  // The year is shown but cannot be typed; `creaFattura` reads it back from this box.
  annordw->setReadOnly(true);
  for (QLineEdit* own : {numordw, annordw, datordw}) {
    paintBox(own, lightGrey());
    QPalette p = own->palette();
    p.setColor(QPalette::Text, QColor(0, 0, 255));
    own->setPalette(p);
  }
  setEntryOrder({numbow, datbolw, reason.box(), colliw, pesow, spesew, notew, datordw, numordw, sco1w, sco2w, arrow});
  // The counter-invoice made writes every box the clerk types into but the
  // goods amount, which only shows the lines' total.
  writesItsBoxes();
  notWritten({impmerw}, NotWritten::ShownOnly);
  layOut();
}

void ord04a::layOut() {
  auto* page = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(numberFrame(this, QStringLiteral("Controfattura"),
                             {{numordw, 1}, {headerLabel(this, "Anno"), 0}, {annordw, 1},
                              {headerLabel(this, "Data "), 0}, {datordw, 1}}));
  top->addWidget(numberFrame(this, QStringLiteral("Dati fattura Fornitore"),
                             {{numbow, 1}, {headerLabel(this, "Anno"), 0}, {annobow, 1},
                              {headerLabel(this, "Data Fatt."), 0}, {datbolw, 1}}));
  page->addLayout(top);
  layOutCharges(page, "Totale Fattura");
}

// The sequence matters: the charges are cleared before `showOrder` fills them from the order, and
// `caltot` comes last because it needs the `key_` that `showOrder` builds and the charges it
// shows.
void ord04a::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.docsel = opening_.type;
  ws.magatt = "";
  // A working year of 0 means none is set: today's year is taken and stored in the shared working
  // state, so it holds beyond this form.
  if (ws.annolav == 0) ws.annolav = ctx_.clock().today().year();
  annordw->setText(QString::number(ws.annolav));
  numordw->clear();
  clearCharges();
  proposeNumber();
  reason.load(ctx_);
  showOrder();
  showNoRounding();
  caltot();
  setWindowTitle(QStringLiteral("Carico Fornitori"));
  numbow->setFocus();
}

// The counter-invoice's number: the next of its type's series, for today.
// Without the type or its counter nothing is proposed: no other series
// lends a number.
void ord04a::proposeNumber() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const std::optional<documents::DocumentType> type = documents::readDocumentType(*data, opening_.type.trimmed());
  const QString series = type ? type->series.toString().trimmed() : QString();
  if (series.isEmpty()) return;
  ws.numsel = series;
  // Number and date are filled together. When the counter gives no number both boxes stay as they
  // were.
  if (const auto next = documents::Numbering(*data).proposeNext(app::workingYearCounter(ws, series))) {
    numordw->setText(QString::number(*next));
    datordw->setText(formatDate(ctx_.clock().today()));
  }
}

// The header data already recorded on the order.
void ord04a::showOrder() {
  db::Database* data = ctx_.dataDb();
  // State and delivery are emptied first, so that an order whose header cannot be read does not
  // keep those of the order shown before.
  state_.clear();
  delivery_.clear();
  const documents::DocumentKey& order = opening_.order;
  // The key is built even without a database, with "OF" as its series, so `key_` always belongs to
  // the order being opened.
  key_ = documents::supplierOrderKey(order.company, order.year, order.number,
                                     data ? documents::supplierOrderSeries(*data) : QStringLiteral("OF"));
  std::optional<db::Recordset> h;
  if (data) h = documents::DocumentStore(*data, documents::kSupplierOrders).header(key_);
  if (!h) return;
  state_ = h->text(QStringLiteral("fl1ts")).trimmed();
  delivery_ = h->text(QStringLiteral("fl2ts")).trimmed();
  // A Null field leaves its box as the clearing left it, while a stored 0 is passed on to the box
  // as a value.
  for (const auto& [field, box] : std::initializer_list<std::pair<const char*, QLineEdit*>>{
           {"spese", spesew}, {"colli", colliw}, {"peso", pesow}})
    if (!h->isNull(QString::fromLatin1(field))) box->setText(plainNumber(h->field(QString::fromLatin1(field))));
  if (!h->isNull(QStringLiteral("note"))) notew->setText(h->text(QStringLiteral("note")));
  for (const auto& [field, box] : std::initializer_list<std::pair<const char*, QLineEdit*>>{
           {"sconto1", sco1w}, {"sconto2", sco2w}})
    if (!h->isNull(QString::fromLatin1(field)))
      box->setText(formatNumber(h->money(QString::fromLatin1(field)), QStringLiteral("#0.00")));
  const QDate today = ctx_.clock().today();
  // The supplier's invoice counts as recorded only with both a date and a year other than 0.
  // Otherwise today's date and year are proposed; with a date but year 0 the stored number is
  // still shown, and without a date the number box is left alone.
  if (h->isNull(QStringLiteral("datafa")) || h->number(QStringLiteral("annofa")) == 0) {
    if (!h->isNull(QStringLiteral("datafa"))) numbow->setText(h->text(QStringLiteral("numfa")));
    datbolw->setText(formatDate(today));
    annobow->setText(QString::number(today.year()));
    return;
  }
  datbolw->setText(formatDate(h->date(QStringLiteral("datafa"))));
  numbow->setText(h->text(QStringLiteral("numfa")));
  annobow->setText(QString::number(h->number(QStringLiteral("annofa"))));
}

// Returns false and leaves the totals shown as they are when there is no database or the charges
// cannot be read from their boxes.
bool ord04a::caltot() {
  db::Database* data = ctx_.dataDb();
  const std::optional<CounterInvoiceCharges> c = charges();
  if (!data || !c) return false;
  showTotals(counterInvoiceTotals(*data, key_, *c), c->expenses);
  return true;
}

// Gathers the whole request before anything is written, stopping at the first value that cannot be
// read. The supplier's number and date are checked first, then the order's state, then the
// counter-invoice's own number and date, and last the charges and amounts.
bool ord04a::creaFattura() {
  const std::optional<int32_t> supplierInvoice = wholeNumber(numbow->text());
  if (!supplierInvoice) {
    messages().critical(kMsgNotNumeric);
    numbow->setFocus();
    return false;
  }
  const std::optional<QDate> supplierDate = typedReceiptDate();
  if (!supplierDate) return false;
  // Uses the state `showOrder` read when the form opened, without a new query. `delivery_` goes
  // into the choice of message, since an order can also be fulfilled through its delivery note.
  if (state_ == documents::supplier_order::kFulfilled) {
    messages().critical(fulfilledOrderMessage(delivery_));
    return false;
  }
  const std::optional<int32_t> number = wholeNumber(numordw->text());
  if (!number) {
    messages().critical(kMsgNotNumeric);
    numordw->setFocus();
    return false;
  }
  const std::optional<QDate> date = typedDate(datordw);
  if (!date) {
    messages().critical(kMsgBadDate);
    datordw->setFocus();
    return false;
  }
  const std::optional<CounterInvoiceCharges> c = charges();
  if (!c) return false;
  CounterInvoiceFromOrder r;
  r.order = key_;
  r.number = *number;
  // The year the window shows, the working year it opened in.
  r.year = annordw->text().trimmed().toInt();
  r.date = *date;
  r.supplierInvoice = *supplierInvoice;
  r.supplierYear = annobow->text().toInt();
  r.supplierDate = *supplierDate;
  // Weight and packages are written straight into the request; if either cannot be read, creation
  // stops before the database is touched.
  if (!readTypedAmounts(*this, {{pesow, &r.weight}, {colliw, &r.packages}})) return false;
  r.causale = reason.description();
  r.note = notew->text();
  r.charges = *c;
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  // Declared outside the block so that it outlives `door`: the door is gone before the outcome's
  // message box opens and the form is left, and only a failed write is reported while it still
  // stands.
  CounterInvoiceResult result;
  {
    const WriteDoor door(*this);
    result = makeCounterInvoice(*data, r, ctx_.clock().today());
    if (result.outcome == CounterInvoiceOutcome::Failed) {
      door.failed(WriteAction::Save, data, counterInvoiceMessage(result));
      return false;
    }
  }
  // A missing order shows its message and still leaves the form, since nothing can be made from it
  // here. Other refusals, such as a number already used, return and keep the boxes as typed for
  // another try.
  switch (result.outcome) {
    case CounterInvoiceOutcome::Made: messages().info(kMsgCounterInvoiceMade); break;
    case CounterInvoiceOutcome::NoOrder: messages().critical(counterInvoiceMessage(result)); break;
    default: messages().critical(counterInvoiceMessage(result)); return false;
  }
  leaveForOrderSelection(*this);
  // False after `NoOrder`, although the form has been left in that case as well.
  return result.outcome == CounterInvoiceOutcome::Made;
}


}  // namespace orva::purchase
