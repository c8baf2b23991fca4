/*
 * Drives the header of a supplier order bought for a customer, on top of the loading, saving and
 * line handling inherited from SupplierOrderForm. Enter in a header box leads to creot(), which
 * saves the header from the boxes; for the supplier's boxes supplierConfirmed() runs anagr()
 * first, so names are filled in before they are saved. The supplier saved is the inherited
 * supplier_, not the text of codforw, so whatever changes that box must set supplier_ too. The
 * look-ups share WorkingState with this window: their callers are registered before they open,
 * their choices come back through receive(), and queryClose() withdraws the markers.
 */
#include "purchase/orders/vindo03.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/SupplierOrders.h"
#include "master/customers/CustomerRecord.h"
#include "master/lookup/CallerRegister.h"
#include "master/sites/sed03.h"
#include "master/sites/SiteStore.h"
#include "master/suppliers/SupplierCallers.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/FormButtons.h"
#include "purchase/orders/SupplierOrderPrintOpening.h"
#include "purchase/orders/SupplierOrderMessages.h"

namespace orva::purchase {

namespace vindo03_detail {

// The print caller given here is also named in enableOrderButtons(), which looks up the print form
// for the same caller; change the two together.
const SupplierOrderFormKind kOrderForCustomer{
    .name = "vindo03",
    .print = OrderPrintCaller::OrderWithCustomer,
    .confirmCaption = "Confermi Tutto",
    .badgeTip = nullptr,
    .splits = SplitConfirmation::Confirmed,
    .showsControlled = false,
    .buttonOrder = {"Command1", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8", "Command2"},
};

// A code box as a whole number: an empty box is 0 and shows "0"; none when
// it holds something else.
std::optional<int32_t> codeIn(QLineEdit* box) {
  // The box itself is rewritten, so merely reading an empty code leaves a visible "0" behind.
  if (box->text().trimmed().isEmpty()) box->setText(QStringLiteral("0"));
  bool whole = false;
  // Spaces around the digits are accepted, letters are not, and neither is a number too large for
  // an int: " 12 " gives 12, while "12a" and "2147483648" give none.
  const int32_t code = box->text().trimmed().toInt(&whole);
  if (!whole) return std::nullopt;
  return code;
}

}  // namespace vindo03_detail

// The order matters: the event filter, the layout and the entry order all use boxes and buttons
// that buildBoxes() and buildButtons() have to create first.
vindo03::vindo03(Context& ctx) : SupplierOrderForm(ctx, vindo03_detail::kOrderForCustomer) {
  buildBoxes();
  buildButtons();
  paintBox(Command8, QColor(255, 128, 128));
  // Routes the box's events through eventFilter(), which is where a double click opens the
  // customer look-up.
  codcliw->installEventFilter(this);
  layOut();
  setEntryOrder({riforw, datacow, notecw, codforw, desforw, codcliw, codsedw});
  writesHeader();
}

void vindo03::buildBoxes() {
  numerw = entryBox(*this, "numerw", 0, Qt::AlignCenter);
  dataw = entryBox(*this, "dataw", 0, Qt::AlignRight);
  takeDates(dataw);
  riforw = entryBox(*this, "riforw", 10);
  datacow = entryBox(*this, "datacow", 0, Qt::AlignRight);
  takeDates(datacow);
  notecw = entryBox(*this, "notecw", 15);
  codforw = entryBox(*this, "codforw", 10, Qt::AlignCenter);
  desforw = entryBox(*this, "desforw", 45);
  pivaw = entryBox(*this, "pivaw", 10);
  capw = entryBox(*this, "capw", 10);
  indirw = entryBox(*this, "indirw", 45);
  cittaw = entryBox(*this, "cittaw", 10);
  codcliw = entryBox(*this, "codcliw", 10, Qt::AlignCenter);
  descliw = entryBox(*this, "descliw", 45);
  codsedw = entryBox(*this, "codsedw", 10, Qt::AlignCenter);
  desedew = entryBox(*this, "desedew", 45);
  numbolw = entryBox(*this, "numbolw", 10);
  datbolw = entryBox(*this, "datbolw", 10);
  takeDates(datbolw);
  numfaw = entryBox(*this, "numfaw", 10);
  datfaw = entryBox(*this, "datfaw", 10);
  takeDates(datfaw);
  totcow = entryBox(*this, "totcow", 6, Qt::AlignCenter);
  qcow = entryBox(*this, "qcow", 6, Qt::AlignCenter);
  for (QLineEdit* grey : {numerw, dataw}) {
    grey->setReadOnly(true);
    paintBox(grey, lightGrey());
  }
  // descliw and desforw are deliberately absent from this list: they stay open to typing, and
  // creot() saves the text found in descliw as the customer's name.
  for (QLineEdit* shown : {pivaw, capw, indirw, cittaw, desedew, numbolw, datbolw, numfaw, datfaw, totcow, qcow})
    showOnly(shown);
  flex1 = makeLinesGrid(*this, "flex1", lines_);
}

void vindo03::layOut() {
  auto* page = new QVBoxLayout(this);
  auto* head = headerGrid();
  addHeaderRow(head, this, 0, QStringLiteral("Numero"),
               {{numerw, 0}, {headerLabel(this, "Data"), 0}, {dataw, 0}, {headerLabel(this, "Rif.ord.for."), 0},
                {riforw, 1}, {headerLabel(this, "Dt.cons."), 0}, {datacow, 0}, {notecw, 1}});
  addHeaderRow(head, this, 1, QStringLiteral("Fornitore"), {{codforw, 0}, {desforw, 3}, {pivaw, 1}});
  addHeaderRow(head, this, 2, QStringLiteral("Indirizzo"), {{capw, 0}, {indirw, 3}, {cittaw, 1}});
  addHeaderRow(head, this, 3, QStringLiteral("Cliente"),
               {{codcliw, 0}, {descliw, 3}, {headerLabel(this, "Sede"), 0}, {codsedw, 0}, {desedew, 2}});
  addRecordedRow(head, 4);
  fixWidths({{numerw, 80}, {dataw, 95}, {datacow, 95}, {codforw, 80}, {codcliw, 80}, {codsedw, 60}, {capw, 60}});
  // Only the header grid has a stretch factor, so it takes the extra width while the quantities
  // box keeps its natural size.
  auto* top = new QHBoxLayout;
  top->addLayout(head, 1);
  auto* quantities = new QGroupBox(QStringLiteral("Quantità"), this);
  auto* q = new QGridLayout(quantities);
  q->addWidget(new QLabel(QStringLiteral("Ord."), quantities), 0, 0);
  q->addWidget(totcow, 0, 1);
  q->addWidget(new QLabel(QStringLiteral("Con."), quantities), 1, 0);
  q->addWidget(qcow, 1, 1);
  top->addWidget(quantities);
  page->addLayout(top);
  page->addWidget(flex1, 1);
  auto* lower = new QHBoxLayout;
  lower->addLayout(splitButtonRow({Command1, Command3, Command5, Command7}, {Command4, Command6, Command2}), 1);
  lower->addWidget(Command8);
  page->addLayout(lower);
  resize(1100, 680);
}

void vindo03::registerLookups() {
  WorkingState& ws = ctx_.ws();
  registerSecondSupplierOrderCaller(ws);
  registerOrderLineCaller(ws);
}

void vindo03::onLoad() {
  // Must come before the focus is chosen, since hasHeader_ tells an order already created (focus
  // on Command5) from a new one (focus on the supplier's code).
  loadOrder();
  (hasHeader_ ? static_cast<QWidget*>(Command5) : codforw)->setFocus();
}

// The header's customer, site and note.
void vindo03::showHeader(const db::Recordset& header) {
  // A null column leaves its box untouched rather than writing "0" or an empty text into it.
  if (!header.isNull(QStringLiteral("notec"))) notecw->setText(header.text(QStringLiteral("notec")));
  if (!header.isNull(QStringLiteral("cliente")))
    codcliw->setText(QString::number(header.number(QStringLiteral("cliente"))));
  if (!header.isNull(QStringLiteral("dsccliente"))) descliw->setText(header.text(QStringLiteral("dsccliente")));
  if (!header.isNull(QStringLiteral("codsede")))
    codsedw->setText(QString::number(header.number(QStringLiteral("codsede"))));
}

// Called with true once a header has been saved. Command2 and Command8 are not governed here and
// keep the state they have.
void vindo03::enableOrderButtons(bool enabled) {
  for (QPushButton* b : {Command1, Command3, Command5, Command6, Command7}) b->setEnabled(enabled);
  // The order's own print is there only when its print forms are.
  const QString print = supplierOrderPrintForm(ctx_.ws().prgfat.str(), OrderPrintCaller::OrderWithCustomer);
  Command4->setEnabled(enabled && forms().has(print));
}

// The lines are reloaded in any case, but the two quantities are summed by the order's key, so
// without a header they are left as they stand.
void vindo03::caltot() {
  reloadLines();
  if (!hasHeader_) return;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const documents::SupplierOrderTotals t = documents::supplierOrderTotals(*data, key_);
  totcow->setText(formatNumber(t.ordered, QStringLiteral("###,###")));
  qcow->setText(formatNumber(t.delivered, QStringLiteral("###,##0")));
}

// Returns false only for a suspended supplier, and then before the customer and site are looked
// at. A missing database still gives true. A code that is not a number is passed over silently
// here; creot() is the one that reports it.
bool vindo03::anagr() {
  WorkingState& ws = ctx_.ws();
  if (showSupplierRecord(supplier_).suspended) return false;
  db::Database* data = ctx_.dataDb();
  if (!data) return true;
  const std::optional<int32_t> customer = vindo03_detail::codeIn(codcliw);
  if (customer) {
    // Set even when no such customer is found; in that case descliw keeps its text.
    ws.clisel = *customer;
    if (const auto c = master::readCustomer(*data, *customer)) {
      codcliw->setText(QString::number(*customer));
      descliw->setText(c->dsccliente);
    }
  }
  if (const std::optional<int32_t> site = vindo03_detail::codeIn(codsedw)) {
    ws.sedsel = *site;
    // A site is read under its customer, so the same site code can give another name for another
    // customer; with an unreadable customer code the search is made under 0.
    if (const auto s = readSite(*data, customer.value_or(0), *site)) desedew->setText(s->desede);
  }
  return true;
}

// Saves the header from the boxes and returns whether it was saved. With no supplier yet it
// returns false without a message, which lets the reference, date and note be confirmed first and
// saved later. Customer and site may both be 0, since an empty box counts as 0; only text that is
// no whole number is refused, with the customer's box taking the focus first.
bool vindo03::creot() {
  using vindo03_detail::codeIn;
  const std::optional<int32_t> customer = codeIn(codcliw);
  const std::optional<int32_t> site = codeIn(codsedw);
  if (supplier_ == 0) return false;
  if (!customer || !site) {
    messages().critical(kMsgNotNumeric);
    (customer ? codsedw : codcliw)->setFocus();
    return false;
  }
  return saveHeader(SupplierOrderCustomer{*customer, descliw->text(), *site, notecw->text()}).saved();
}

// The result says whether the supplier is usable, not whether the order was saved: when creot()
// fails it is still true, but the buttons stay as they were and the focus does not move to next.
bool vindo03::supplierConfirmed(QWidget* next) {
  if (!anagr()) return false;
  if (creot()) {
    chiaro();
    enableOrderButtons(true);
    next->setFocus();
  }
  return true;
}

void vindo03::receive(const QString& field, const QString& value) {
  // Text that is not a number converts to 0, and a supplier_ of 0 makes creot() decline to save.
  receiveIntoField(*this, field, value);
  // The supplier chosen in the look-up is the one the next save names.
  if (field == QStringLiteral("codforw")) supplier_ = int32_t(value.trimmed().toLongLong());
  if (field == QStringLiteral("codcliw")) ctx_.ws().clisel = int32_t(value.trimmed().toLongLong());
}

// Each box handled here places the focus itself and returns false; the remaining boxes fall
// through to Form.
bool vindo03::enterPressed(QWidget* field) {
  if (field == riforw || field == datacow || field == notecw) {
    creot();
    chiaro();
    (field == riforw ? static_cast<QWidget*>(datacow) : codforw)->setFocus();
    return false;
  }
  if (field == codforw) {
    if (codforw->text().trimmed().isEmpty()) return false;
    bool whole = false;
    const int32_t code = codforw->text().trimmed().toInt(&whole);
    if (!whole) {
      messages().critical(kMsgNotNumeric);
      return false;
    }
    // Held before supplierConfirmed() runs, because anagr() shows supplier_ and creot() saves
    // under it.
    supplier_ = code;
    ctx_.ws().forsel = code;
    supplierConfirmed(desforw);
    return false;
  }
  if (field == desforw) {
    // Confirms the supplier already held in supplier_; the name typed here is not used to search
    // for another one.
    if (supplierConfirmed(Command5)) paintBox(desforw, highlightColour());
    return false;
  }
  if (field == codcliw) {
    creot();
    codsedw->setFocus();
    return false;
  }
  if (field == codsedw) {
    creot();
    Command5->setFocus();
    return false;
  }
  return Form::enterPressed(field);
}

// Shared by F3 and the double click on the customer's code. The callers are registered first, so
// that they are in place when cli04 opens.
void vindo03::openCustomerLookup() {
  registerLookups();
  if (forms().has(QStringLiteral("cli04"))) forms().show(QStringLiteral("cli04"));
}

bool vindo03::f3Pressed(QWidget* field) {
  if (field == codcliw) {
    openCustomerLookup();
    return true;
  }
  if (field == codsedw) {
    // The sites of the customer the order's box names.
    const int32_t customer = vindo03_detail::codeIn(codcliw).value_or(0);
    // An empty box, a "0" and text that is no number all arrive here as 0 and are refused alike.
    // The key still counts as handled, so the inherited F3 does not run.
    if (customer == 0) {
      messages().critical(kMsgNoCustomerChosen);
      return true;
    }
    registerLookups();
    showLookupFor(*this, ctx_.ws(), QStringLiteral("sed03"), SiteLookupOpening{customer, descliw->text()});
    return true;
  }
  return SupplierOrderForm::f3Pressed(field);
}

bool vindo03::eventFilter(QObject* watched, QEvent* event) {
  if (watched == codcliw && event->type() == QEvent::MouseButtonDblClick) {
    openCustomerLookup();
    // Returning true consumes the double click, so the line edit does not also select the word
    // under the mouse.
    return true;
  }
  return SupplierOrderForm::eventFilter(watched, event);
}

bool vindo03::queryClose() {
  WorkingState& ws = ctx_.ws();
  // A closed order takes no more choices from the look-ups.
  ws.chiamaord = "";
  // Cleared only when it holds "S"; any other value is left alone.
  if (ws.chiamav == "S") ws.chiamav = "";
  return SupplierOrderForm::queryClose();
}

}  // namespace orva::purchase
