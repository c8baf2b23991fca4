/*
 * Turns one customer order into a supplier order. onLoad() resets the window, proposes a number
 * and reads the customer order; supplierChosen() then holds the supplier's code, name, list and
 * agent, which the later steps use instead of reading the combo box again. creaOrdine() gathers a
 * checked request through supplyRequest(), has it planned, writes the plan and, when a copy is
 * owed, calls quervan(). A customer order already turned takes a shorter path that makes only its
 * outstanding copy. The supplier, the document type and the series are also mirrored in
 * WorkingState.
 */
#include "purchase/orders/vindo05.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/FailedWrites.h"
#include "app/company/WorkingYearCounter.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/CustomerOrders.h"
#include "documents/DocumentChange.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentTypes.h"
#include "documents/Numbering.h"
#include "documents/SupplierOrders.h"
#include "master/customers/CustomerRecord.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"
#include "purchase/orders/SupplierOrderCopy.h"
#include "purchase/orders/SupplierOrderFromCustomer.h"
#include "purchase/counterinvoices/ReceiptMessages.h"
#include "purchase/orders/SupplierOrderMessages.h"

namespace orva::purchase {

vindo05::vindo05(Context& ctx) : OrderTotalsForm(ctx, QStringLiteral("vindo05")) {
  // The button drops creaOrdine()'s result: each refusal has to be told to the user inside the
  // run.
  buildBoxes(QStringLiteral("Crea Ordine"), [this] { creaOrdine(); });
  for (QLineEdit* shown : {numordw, annordw, datordw}) {
    shown->setReadOnly(true);
    paintBox(shown, lightGrey());
  }
  DBCombo3 = make<QComboBox>(QStringLiteral("DBCombo3"));
  DBCombo3->setMinimumContentsLength(35);
  // activated fires only on the user's own choice, not when code fills the list or moves its
  // index, so onLoad() can rebuild the box without running supplierChosen().
  connect(DBCombo3, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { supplierChosen(row); });
  setEntryOrder({numbow, datbolw, reason.box(), colliw, pesow, spesew, notew, sco1w, sco2w, arrow, DBCombo3});
  // The supply made writes every box the clerk types into but the goods
  // amount, which only shows the lines' total.
  writesItsBoxes();
  notWritten({impmerw}, NotWritten::ShownOnly);
  layOut();
}

void vindo05::layOut() {
  auto* page = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(numberFrame(this, QStringLiteral("Ordine Cliente"),
                             {{numordw, 1}, {headerLabel(this, "Anno"), 0}, {annordw, 1},
                              {headerLabel(this, "Data "), 0}, {datordw, 1}}));
  top->addWidget(numberFrame(this, QStringLiteral("Ordine Fornitore"),
                             {{numbow, 1}, {headerLabel(this, "Anno"), 0}, {annobow, 1},
                              {headerLabel(this, "Data"), 0}, {datbolw, 1}}));
  page->addLayout(top);
  auto* supplier = new QGroupBox(QStringLiteral("Fornitore"), this);
  (new QHBoxLayout(supplier))->addWidget(DBCombo3);
  page->addWidget(supplier);
  layOutCharges(page, "Totale Ordine");
}

// The steps depend on one another: the working year is settled before proposeNumber() uses it for
// the counter and the year box, and showCustomerOrder() completes customerOrder_ with its series
// before caltot() sums that order's lines.
void vindo05::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.docsel = documents::doccode::kOrdFor;
  ws.magatt = "";
  // The held supplier is cleared together with the box below, so a supplier chosen in an earlier
  // load cannot slip into a new order.
  supplier_ = 0;
  supplierName_.clear();
  supplierList_.clear();
  supplierAgent_ = 0;
  if (ws.annolav == 0) ws.annolav = ctx_.clock().today().year();
  customerOrder_ = opening_.customerOrder;
  // The order's own year wins, and the working year stands in when the opening gives 0: an order
  // of 2023 shows 2023 even while the working year is 2024.
  annordw->setText(QString::number(customerOrder_.year != 0 ? customerOrder_.year : ws.annolav));
  numordw->clear();
  datordw->clear();
  clearCharges();
  ws.forsel = 0;
  ws.dforsel = "";
  DBCombo3->clear();
  if (db::Database* data = ctx_.dataDb()) {
    auto rs = db::Recordset::query(
        *data, QStringLiteral("SELECT codfornitore, dscfornitore FROM fornitori ORDER BY dscfornitore"));
    // The code travels as the row's data and supplierChosen() reads it from there, so two
    // suppliers with the same name remain distinct.
    for (; !rs.eof(); rs.moveNext())
      DBCombo3->addItem(rs.text(QStringLiteral("dscfornitore")), QVariant(qlonglong(rs.number(QStringLiteral("codfornitore")))));
  }
  // Qt selects the first row when an empty combo box is filled; -1 undoes that, so the box shows
  // no supplier while supplier_ is 0.
  DBCombo3->setCurrentIndex(-1);
  proposeNumber();
  reason.load(ctx_);
  showCustomerOrder();
  showNoRounding();
  caltot();
  setWindowTitle(QStringLiteral("Creazione Ordine a Fornitore da Ordine Cliente"));
  numbow->setFocus();
}

// The new order's number: the next of the supplier-order series, for
// today. Without the series' counter nothing is proposed.
void vindo05::proposeNumber() {
  WorkingState& ws = ctx_.ws();
  // Cleared first, so that each early way out leaves the boxes empty instead of showing an old
  // proposal.
  numbow->clear();
  datbolw->clear();
  annobow->clear();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const QString series = documents::supplierOrderSeries(*data);
  // Kept for supplyRequest(), which builds the new order's key in the series the number was
  // proposed from.
  series_ = series.trimmed();
  ws.numsel = series;
  if (const auto next = documents::Numbering(*data).proposeNext(app::workingYearCounter(ws, series))) {
    numbow->setText(QString::number(*next));
    datbolw->setText(formatDate(ctx_.clock().today()));
    annobow->setText(QString::number(ws.annolav));
  }
}

void vindo05::showCustomerOrder() {
  customerOrderState_.clear();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The opening's key is rebuilt with the customer orders' series before anything is read;
  // caltot() and the request use this completed key.
  customerOrder_ = documents::orderKey(customerOrder_.company, customerOrder_.year, customerOrder_.number,
                                       documents::orderSeries(*data));
  std::optional<db::Recordset> h = documents::DocumentStore(*data, documents::kCustomerOrders).header(customerOrder_);
  if (!h) return;
  // Its state decides whether it may be turned into a supplier order; one
  // turned already names the supplier order made from it.
  customerOrderState_ = h->text(QStringLiteral("fl1ts")).trimmed();
  // Meaningful only together with the state read above: creaOrdine() consults it only when that
  // state is fulfilled.
  suppliedOrder_ = documents::supplierOrderKey(customerOrder_.company, int(h->number(QStringLiteral("annofa"))),
                                               int32_t(h->number(QStringLiteral("numfa"))),
                                               documents::supplierOrderSeries(*data));
  // An order without a date leaves date and number blank, but its state has been taken already, so
  // the check on fulfilled orders still works.
  if (h->isNull(QStringLiteral("dataor"))) return;
  datordw->setText(formatDate(h->date(QStringLiteral("dataor"))));
  numordw->setText(QString::number(h->number(QStringLiteral("numero"))));
  annordw->setText(QString::number(ctx_.clock().today().year()));
}

void vindo05::supplierChosen(int row) {
  WorkingState& ws = ctx_.ws();
  if (row < 0) return;
  supplierName_ = DBCombo3->itemText(row);
  supplier_ = int32_t(DBCombo3->itemData(row).toLongLong());
  ws.dforsel = supplierName_;
  ws.forsel = supplier_;
  // Emptied before the read, so that if the supplier cannot be read the previous one's list and
  // agent do not remain; supplyRequest() then refuses for want of a list.
  supplierList_.clear();
  supplierAgent_ = 0;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  if (const std::optional<master::SupplierRecord> s = master::readSupplier(*data, supplier_)) {
    supplierList_ = s->codlif.value_or(QString());
    supplierAgent_ = s->agefor.value_or(0);
  }
}

// Returns false, leaving the totals shown as they are, when there is no database or charges()
// yields nothing. Otherwise the same charges feed both the sum and the expenses shown.
bool vindo05::caltot() {
  db::Database* data = ctx_.dataDb();
  const std::optional<CounterInvoiceCharges> c = charges();
  if (!data || !c) return false;
  showTotals(customerOrderSupplyTotals(*data, customerOrder_, *c), c->expenses);
  return true;
}

// The checks run in a fixed order and stop at the first refusal, so the user gets one message at a
// time. Nothing is written here, and a request is returned only when every check has passed.
std::optional<CustomerOrderSupplyRequest> vindo05::supplyRequest() {
  const std::optional<int32_t> number = wholeNumber(numbow->text());
  if (!number) {
    messages().critical(kMsgNotNumeric);
    numbow->setFocus();
    return std::nullopt;
  }
  if (supplier_ == 0) {
    messages().critical(kMsgNoSupplierChosen);
    DBCombo3->setFocus();
    return std::nullopt;
  }
  // Refreshes the total first, because the next check reads it back from totalew and the discounts
  // or expenses may have been retyped since.
  if (!caltot()) return std::nullopt;
  // A total that cannot be read counts as zero and is refused like one.
  if (parseTypedAmount(totalew->text()).value_or(Currency()).isZero()) {
    messages().critical(kMsgSupplyTotalZero);
    DBCombo3->setFocus();
    return std::nullopt;
  }
  // The order is priced from this list, so a supplier without one cannot be used even though its
  // code and name are valid.
  if (supplierList_.trimmed().isEmpty()) {
    messages().critical(kMsgSupplierWithoutList);
    DBCombo3->setFocus();
    return std::nullopt;
  }
  const std::optional<QDate> date = typedReceiptDate();
  if (!date) return std::nullopt;
  // This is the state as it was when the window loaded; the plan and the write report outcomes of
  // their own, which creaOrdine() checks separately.
  if (customerOrderState_ == documents::supplier_order::kFulfilled) {
    messages().critical(kMsgOrderAlreadyFulfilled);
    return std::nullopt;
  }
  const std::optional<CounterInvoiceCharges> c = charges();
  if (!c) return std::nullopt;
  CustomerOrderSupplyRequest r;
  r.customerOrder = customerOrder_;
  // Company comes from the customer order, year and number from the boxes, series from the
  // proposal: with 57 and 2024 in the boxes the key is order 57 of 2024, even if 56 had been
  // proposed.
  r.order = documents::supplierOrderKey(customerOrder_.company, annobow->text().trimmed().toInt(), *number, series_);
  r.orderDate = *date;
  r.customerOrderYear = annordw->text().trimmed().toInt();
  r.supplier = supplier_;
  r.supplierName = supplierName_;
  r.priceList = supplierList_;
  r.supplierAgent = supplierAgent_;
  r.customer = opening_.customer;
  r.customerName = opening_.customerName;
  r.site = opening_.site;
  r.causale = reason.description();
  r.note = notew->text();
  if (!readTypedAmounts(*this, {{pesow, &r.weight}, {colliw, &r.packages}})) return std::nullopt;
  r.charges = *c;
  return r;
}

bool vindo05::creaOrdine() {
  WorkingState& ws = ctx_.ws();
  // A customer order turned already whose supplier order still owes its
  // copy: the copy is made, nothing else.
  if (db::Database* data = ctx_.dataDb(); data && customerOrderState_ == documents::supplier_order::kFulfilled &&
                                          supplierOrderCopyOwed(*data, suppliedOrder_))
    return quervan(suppliedOrder_);
  // Any refusal has already been shown by supplyRequest(), so the return below needs no message.
  const std::optional<CustomerOrderSupplyRequest> request = supplyRequest();
  db::Database* data = ctx_.dataDb();
  if (!request || !data) return false;
  const CustomerOrderSupplyRequest& r = *request;

  const CustomerOrderSupplyPlan plan = planCustomerOrderSupply(*data, r);
  // Taken before close(), so that ven02 can still be closed afterwards without going through this
  // window.
  FormRegistry& registry = forms();
  // Without its customer order there is nothing left to work on, so both windows close; the other
  // refusals leave this one open for another try.
  if (plan.outcome == CustomerOrderSupplyOutcome::NoCustomerOrder) {
    messages().critical(customerOrderSupplyMessage(plan.outcome));
    close();
    registry.close(QStringLiteral("ven02"));
    return false;
  }
  if (plan.outcome != CustomerOrderSupplyOutcome::Made) {
    messages().critical(customerOrderSupplyMessage(plan.outcome));
    return false;
  }
  // Articles absent from the supplier's list are announced one by one, but they do not stop the
  // order from being made.
  for (const QString& item : plan.missingItems) messages().critical(missingFromSupplierList(item));
  {
    // The block limits the door's life to the writing: it is gone before the closing message
    // appears and the window closes.
    const WriteDoor door(*this);
    const CustomerOrderSupplyOutcome written = writeCustomerOrderSupply(*data, plan);
    // Only a failed write goes through the door, with the database at hand; other outcomes are
    // refusals and need just their message.
    if (written == CustomerOrderSupplyOutcome::Failed) {
      door.failed(WriteAction::Save, data, customerOrderSupplyMessage(written));
      return false;
    }
    if (written != CustomerOrderSupplyOutcome::Made) {
      messages().critical(customerOrderSupplyMessage(written));
      return false;
    }
    // Zero first, so that a customer who cannot be read does not leave an earlier agent selected.
    ws.agesel = 0;
    if (const auto customer = master::readCustomer(*data, r.customer)) ws.agesel = customer->agente;
    // The result is not checked, because the supplier order stands even if its copy fails. While
    // the copy is still owed, "Crea Ordine" on the same customer order, loaded again, takes the
    // short path at the top and tries only the copy.
    if (plan.copyOwed) quervan(r.order);
  }
  ws.docsel = "";
  ws.numsel = "";
  messages().info(kMsgSupplyMade);
  close();
  registry.close(QStringLiteral("ven02"));
  return true;
}

// True also when no copy was owed, so it means that nothing is outstanding rather than that a copy
// was made just now.
bool vindo05::quervan(const documents::DocumentKey& order) {
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  // The copy writes the second firm's archive and notes its number on the
  // order: none of the window's boxes.
  const WriteDoor door(*this, {});
  const SupplierOrderCopyResult copied =
      makeOwedSupplierOrderCopy(*data, order, ctx_.drives().toLocal(kSecondFirmArchive));
  // Made here, or by another user retrying it at the same time: it stands
  // under the number noted for it.
  if (copied.outcome == SupplierOrderCopyOutcome::Copied ||
      (copied.outcome == SupplierOrderCopyOutcome::NotOwed && copied.number != 0)) {
    messages().info(kMsgCopyMade.arg(kSecondFirmArchive).arg(copied.number).arg(copied.year));
    return true;
  }
  // Not owed and no number noted: there is no copy to announce, so this ends without a message.
  if (copied.outcome == SupplierOrderCopyOutcome::NotOwed) return true;
  // The user is told and the failure is logged as well; the supplier order itself is not touched
  // here.
  messages().critical(supplierOrderCopyMessage(copied, data->path()));
  logWriteFailure(ctx_.log(), formName(), QStringLiteral("copia"), copied.failure);
  return false;
}

}  // namespace orva::purchase
