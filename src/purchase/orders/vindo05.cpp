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
#include "documentforms/DocumentFormParts.h"
#include "documents/CustomerOrders.h"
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

namespace vindo05_detail {

const QString kAmountShown = QStringLiteral("#,###,###0.00");
const QString kShortAmountShown = QStringLiteral("###,##0.00");

}  // namespace vindo05_detail

vindo05::vindo05(Context& ctx) : Form(ctx, QStringLiteral("vindo05")), reason(*this, "DBCombo4"), ctx_(ctx) {
  buildBoxes();
  layOut();
}

void vindo05::buildBoxes() {
  numordw = entryBox(*this, "numordw", 10, Qt::AlignCenter);
  annordw = entryBox(*this, "annordw", 0, Qt::AlignCenter);
  datordw = entryBox(*this, "datordw", 10);
  takeDates(datordw);
  numbow = entryBox(*this, "numbow", 10, Qt::AlignCenter);
  annobow = entryBox(*this, "annobow", 0, Qt::AlignCenter);
  datbolw = entryBox(*this, "datbolw", 10, Qt::AlignCenter);
  takeDates(datbolw);
  colliw = entryBox(*this, "colliw", 0, Qt::AlignCenter);
  pesow = entryBox(*this, "pesow", 0, Qt::AlignCenter);
  spesew = entryBox(*this, "spesew", 0, Qt::AlignCenter);
  notew = entryBox(*this, "notew", 0);
  sco1w = entryBox(*this, "sco1w", 0, Qt::AlignCenter);
  sco2w = entryBox(*this, "sco2w", 0, Qt::AlignCenter);
  arrow = entryBox(*this, "arrow", 0, Qt::AlignCenter);
  for (QLineEdit* shown : {numordw, annordw, datordw}) {
    shown->setReadOnly(true);
    paintBox(shown, lightGrey());
  }
  annobow->setReadOnly(true);
  DBCombo3 = make<QComboBox>(QStringLiteral("DBCombo3"));
  DBCombo3->setMinimumContentsLength(35);
  impmerw = entryBox(*this, "impmerw", 0, Qt::AlignCenter);
  quantiw = entryBox(*this, "quantiw", 0);
  spesetw = entryBox(*this, "spesetw", 0);
  totscw = entryBox(*this, "totscw", 0);
  timpw = entryBox(*this, "timpw", 0);
  tivaw = entryBox(*this, "tivaw", 0);
  totalew = entryBox(*this, "totalew", 0);
  showTotalBoxes({impmerw, quantiw, spesetw, totscw, timpw, tivaw, totalew});
  makeVatSummary(*this, ivaRows, impoRows, impsRows);
  // The tax boxes of rows 4 and 5 keep the names the copy and tests know.
  impsRows[3]->setObjectName(QStringLiteral("Text7"));
  impsRows[4]->setObjectName(QStringLiteral("Text8"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Crea Ordine"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QString());
  for (QPushButton* b : {Command2, Command6}) b->setAutoDefault(false);
  connect(Command2, &QPushButton::clicked, this, [this] { creaOrdine(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
  connect(DBCombo3, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { supplierChosen(row); });
  setHighlightColours(lightGreen(), palette().color(QPalette::Window));
  setEntryOrder({numbow, datbolw, reason.box(), colliw, pesow, spesew, notew, sco1w, sco2w, arrow, DBCombo3});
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
  QGridLayout* rest = transportRows(this, reason, colliw, pesow, spesew, notew);
  addHeaderRow(rest, this, 3, QStringLiteral("Sc. 1"),
               {{sco1w, 1}, {headerLabel(this, "Sc. 2"), 0}, {sco2w, 1}, {headerLabel(this, "Arrot."), 0}, {arrow, 1}});
  page->addLayout(rest);
  auto* totals = new QHBoxLayout;
  for (const auto& [title, box] : std::initializer_list<std::pair<const char*, QLineEdit*>>{
           {"Importo Merce", impmerw}, {"Totale Quantità", quantiw}, {"Spese Trasporto", spesetw},
           {"Totale Sconto", totscw}, {"Tot.Imponibile", timpw}, {"Totale Iva", tivaw}, {"Totale Ordine", totalew}})
    totals->addWidget(totalFrame(this, QString::fromUtf8(title), box));
  page->addLayout(totals);
  page->addLayout(vatSummaryGrid(this, {"Aliq.", "  Imponibile", "  Imposta"}, ivaRows, impoRows, impsRows, nullptr,
                                 true));
  page->addLayout(splitButtonRow({Command2}, {Command6}));
}

void vindo05::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.docsel = documents::doccode::kOrdFor;
  ws.magatt = "";
  ws.lisfor = "";
  supplierList_.clear();
  supplierAgent_ = 0;
  if (ws.annolav == 0) ws.annolav = ctx_.clock().today().year();
  annordw->setText(QString::number(ws.annolav));
  numordw->clear();
  datordw->clear();
  for (QLineEdit* zero : {pesow, colliw, spesew, sco1w, sco2w}) zero->setText(QStringLiteral("0"));
  notew->clear();
  ws.forsel = 0;
  ws.dforsel = "";
  DBCombo3->clear();
  if (db::Database* data = ctx_.dataDb()) {
    auto rs = db::Recordset::query(
        *data, QStringLiteral("SELECT codfornitore, dscfornitore FROM fornitori ORDER BY dscfornitore"));
    for (; !rs.eof(); rs.moveNext())
      DBCombo3->addItem(rs.text(QStringLiteral("dscfornitore")), QVariant(qlonglong(rs.number(QStringLiteral("codfornitore")))));
  }
  DBCombo3->setCurrentIndex(-1);
  proposeNumber();
  reason.load(ctx_);
  showCustomerOrder();
  arrow->setText(formatNumber(Currency(), QStringLiteral("#00.00")));
  caltot();
  setWindowTitle(QStringLiteral("Creazione Ordine a Fornitore da Ordine Cliente"));
  numbow->setFocus();
}

// The new order's number: the next of the supplier-order series, for
// today. Without the series' counter nothing is proposed.
void vindo05::proposeNumber() {
  WorkingState& ws = ctx_.ws();
  numbow->clear();
  datbolw->clear();
  annobow->clear();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const QString series = documents::supplierOrderSeries(*data);
  ws.numsel = series;
  if (const auto next = documents::Numbering(*data).proposeNext({ws.codsoc, series, ws.annolav})) {
    numbow->setText(QString::number(*next));
    datbolw->setText(formatDate(ctx_.clock().today()));
    annobow->setText(QString::number(ws.annolav));
  }
}

void vindo05::showCustomerOrder() {
  WorkingState& ws = ctx_.ws();
  customerOrderState_.clear();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  customerOrder_ = documents::orderKey(ws.codsoc, ws.annolav, ws.nrord, documents::orderSeries(*data));
  std::optional<db::Recordset> h = documents::DocumentStore(*data, documents::kCustomerOrders).header(customerOrder_);
  if (!h) return;
  // Its state decides whether it may be turned into a supplier order; one
  // turned already names the supplier order made from it.
  customerOrderState_ = h->text(QStringLiteral("fl1ts")).trimmed();
  suppliedOrder_ = documents::supplierOrderKey(ws.codsoc, int(h->number(QStringLiteral("annofa"))),
                                               int32_t(h->number(QStringLiteral("numfa"))),
                                               documents::supplierOrderSeries(*data));
  if (h->isNull(QStringLiteral("dataor"))) return;
  datordw->setText(formatDate(h->date(QStringLiteral("dataor"))));
  numordw->setText(QString::number(h->number(QStringLiteral("numero"))));
  annordw->setText(QString::number(ctx_.clock().today().year()));
}

void vindo05::supplierChosen(int row) {
  WorkingState& ws = ctx_.ws();
  if (row < 0) return;
  ws.dforsel = DBCombo3->itemText(row);
  ws.forsel = int32_t(DBCombo3->itemData(row).toLongLong());
  supplierList_.clear();
  supplierAgent_ = 0;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  if (const std::optional<master::SupplierRecord> s = master::readSupplier(*data, ws.forsel)) {
    supplierList_ = s->codlif.value_or(QString());
    supplierAgent_ = s->agefor.value_or(0);
  }
  ws.lisfor = supplierList_;
}

bool vindo05::enterPressed(QWidget* field) {
  if (field == spesew) spesetw->setText(spesew->text());
  if (field == spesew || field == sco1w || field == sco2w || field == arrow) {
    if (caltot())
      (field == spesew   ? static_cast<QWidget*>(pesow)
       : field == sco1w  ? static_cast<QWidget*>(sco2w)
       : field == sco2w  ? static_cast<QWidget*>(Command2)
                         : static_cast<QWidget*>(sco1w))
          ->setFocus();
    return false;
  }
  if (moveOnEnter(field, {{numbow, datbolw}, {datbolw, colliw}, {colliw, spesew}, {pesow, sco1w}, {notew, spesew}}))
    return false;
  return Form::enterPressed(field);
}

std::optional<CounterInvoiceCharges> vindo05::charges() {
  return typedCharges(*this, sco1w, sco2w, spesew, arrow, ctx_.ws().ivatrasp.trimmed());
}

bool vindo05::caltot() {
  using namespace vindo05_detail;
  WorkingState& ws = ctx_.ws();
  ws.annodocf = annobow->text().trimmed().toInt();
  ws.nrdocf = numbow->text().trimmed().toInt();
  db::Database* data = ctx_.dataDb();
  const std::optional<CounterInvoiceCharges> c = charges();
  if (!data || !c) return false;
  const CustomerOrderSupplyTotals t = customerOrderSupplyTotals(*data, customerOrder_, *c);
  // An order without lines leaves the panel as it stands.
  if (t.lines == 0) return true;
  showVatRows(ivaRows, impoRows, impsRows, t.summary);
  impmerw->setText(formatNumber(t.goods, kAmountShown));
  quantiw->setText(formatNumber(t.quantity, kShortAmountShown));
  totscw->setText(formatNumber(t.discount, kAmountShown));
  timpw->setText(formatNumber(t.summary.taxable, kAmountShown));
  tivaw->setText(formatNumber(t.summary.tax, kAmountShown));
  totalew->setText(formatNumber(t.summary.total, kShortAmountShown));
  spesetw->setText(formatNumber(c->expenses, kShortAmountShown));
  spesew->setText(formatNumber(c->expenses, kShortAmountShown));
  return true;
}

bool vindo05::creaOrdine() {
  WorkingState& ws = ctx_.ws();
  // A customer order turned already whose supplier order still owes its
  // copy: the copy is made, nothing else.
  if (db::Database* data = ctx_.dataDb(); data && customerOrderState_ == documents::supplier_order::kFulfilled &&
                                          supplierOrderCopyOwed(*data, suppliedOrder_))
    return quervan(suppliedOrder_);
  const std::optional<int32_t> number = wholeNumber(numbow->text());
  if (!number) {
    messages().critical(kMsgNotNumeric);
    numbow->setFocus();
    return false;
  }
  if (ws.forsel == 0) {
    messages().critical(kMsgNoSupplierChosen);
    DBCombo3->setFocus();
    return false;
  }
  if (!caltot()) return false;
  if (parseTypedAmount(totalew->text()).value_or(Currency()).isZero()) {
    messages().critical(kMsgSupplyTotalZero);
    DBCombo3->setFocus();
    return false;
  }
  if (supplierList_.trimmed().isEmpty()) {
    messages().critical(kMsgSupplierWithoutList);
    DBCombo3->setFocus();
    return false;
  }
  const std::optional<QDate> date = typedDate(datbolw);
  if (!datbolw->text().trimmed().isEmpty() && !date) {
    messages().info(kMsgNoteDateWrong);
    return false;
  }
  if (!date) {
    messages().critical(kMsgReceiptDateMissing);
    return false;
  }
  if (customerOrderState_ == documents::supplier_order::kFulfilled) {
    messages().critical(kMsgOrderAlreadyFulfilled);
    return false;
  }
  db::Database* data = ctx_.dataDb();
  const std::optional<CounterInvoiceCharges> c = charges();
  if (!data || !c) return false;
  CustomerOrderSupplyRequest r;
  r.customerOrder = customerOrder_;
  r.order = documents::supplierOrderKey(ws.codsoc, annobow->text().trimmed().toInt(), *number, ws.numsel.trimmed());
  r.orderDate = *date;
  r.customerOrderYear = annordw->text().trimmed().toInt();
  r.supplier = ws.forsel;
  r.supplierName = ws.dforsel.str();
  r.priceList = supplierList_;
  r.supplierAgent = supplierAgent_;
  r.customer = ws.clisel;
  r.customerName = ws.dclisel.str();
  r.site = ws.sedsel;
  r.causale = reason.description();
  r.note = notew->text();
  if (!readTypedAmounts(*this, {{pesow, &r.weight}, {colliw, &r.packages}})) return false;
  r.charges = *c;

  const CustomerOrderSupplyPlan plan = planCustomerOrderSupply(*data, r);
  FormRegistry& registry = forms();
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
  for (const QString& item : plan.missingItems) messages().critical(missingFromSupplierList(item));
  const CustomerOrderSupplyOutcome written = writeCustomerOrderSupply(*data, plan);
  if (written == CustomerOrderSupplyOutcome::Failed) {
    reportFailedWrite(WriteAction::Save, data, customerOrderSupplyMessage(written));
    return false;
  }
  if (written != CustomerOrderSupplyOutcome::Made) {
    messages().critical(customerOrderSupplyMessage(written));
    return false;
  }
  ws.nrdocf = r.order.number;
  ws.annodocf = r.order.year;
  ws.agesel = 0;
  if (const auto customer = master::readCustomer(*data, ws.clisel)) ws.agesel = customer->agente;
  if (plan.copyOwed) quervan(r.order);
  ws.nrord = 0;
  ws.docsel = "";
  ws.numsel = "";
  messages().info(kMsgSupplyMade);
  close();
  registry.close(QStringLiteral("ven02"));
  return true;
}

bool vindo05::quervan(const documents::DocumentKey& order) {
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  const SupplierOrderCopyResult copied =
      makeOwedSupplierOrderCopy(*data, order, ctx_.drives().toLocal(kSecondFirmArchive));
  // Made here, or by another user retrying it at the same time: it stands
  // under the number noted for it.
  if (copied.outcome == SupplierOrderCopyOutcome::Copied ||
      (copied.outcome == SupplierOrderCopyOutcome::NotOwed && copied.number != 0)) {
    messages().info(kMsgCopyMade.arg(kSecondFirmArchive).arg(copied.number).arg(copied.year));
    return true;
  }
  if (copied.outcome == SupplierOrderCopyOutcome::NotOwed) return true;
  messages().critical(supplierOrderCopyMessage(copied, data->path()));
  logWriteFailure(ctx_.log(), formName(), QStringLiteral("copia"), copied.failure);
  return false;
}

}  // namespace orva::purchase
