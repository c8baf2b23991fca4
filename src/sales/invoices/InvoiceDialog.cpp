/*
 * Runs the two dialogs that turn a customer order or a counter sale into an invoice. A dialog's
 * onLoad passes its opening to openDialog, which fills the common boxes and keeps the company,
 * year, series, stock switch and stamp duty for the run. Confirming goes through creaFattura,
 * which checks the dates and the customer, works out the expenses' VAT and calls the dialog's
 * elabora. That builds the request, makes the invoice and leaves the result to finishRun, which
 * shows a refusal with the dialog still open, or closes it and goes on to the print.
 */
#include "sales/invoices/InvoiceDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "app/forms/RangePrintOpening.h"
#include "documents/DocumentChange.h"
#include "documents/NumberedHeader.h"
#include "documents/Numbering.h"
#include "documents/VatBreakdown.h"
#include "master/customers/CustomerRecord.h"
#include "documentforms/DocumentFormParts.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "sales/invoices/InvoiceFromCounterSale.h"
#include "sales/invoices/InvoiceFromOrder.h"
#include "sales/invoices/InvoiceKeyBoxes.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/invoices/InvoicePrintForm.h"

namespace orva::sales {

namespace invoice_dialog {

// The box a run's refusal is about, which takes the focus: the year whose
// counter is missing, the number the series cannot give.
QString refusedBox(InvoiceRunOutcome outcome) {
  // The three refusals about the number share one box. An outcome not listed here gives an empty
  // name, since no single box is at fault.
  switch (outcome) {
    case InvoiceRunOutcome::NoCounter: return QStringLiteral("annobow");
    case InvoiceRunOutcome::NumberNotValid:
    case InvoiceRunOutcome::NumberAboveCounter:
    case InvoiceRunOutcome::NumberUsed: return QStringLiteral("numbow");
    default: return {};
  }
}

}  // namespace invoice_dialog

InvoiceDialog::InvoiceDialog(Context& ctx, const QString& name) : NoteTransportDialog(ctx, name) {
  setWindowTitle(kTitleInvoiceFromDocument);
  codcliw = displayBox(*this, "codcliw");
  descliw = displayBox(*this, "descliw", 45);
  totalew = displayBox(*this, "totalew");
  notecw = make<QPlainTextEdit>(QStringLiteral("notecw"));
  // The customer's notes are for reading only: without focus they stay out of the clerk's way from
  // box to box.
  notecw->setReadOnly(true);
  notecw->setFocusPolicy(Qt::NoFocus);
  notecw->setMaximumHeight(60);
  Command2->setText(QStringLiteral("Crea Fattura"));
  hideCopies();
  // The number and the year are the clerk's to change: a number taken is
  // retyped and "Crea Fattura" pressed again.
  typeYearAndNumber();
  setEntryOrder({annobow, numbow, data1w, data2w, oraw, colliw, pesow, DBCombo1, DBCombo2, DBCombo3, notew, spesew});
  // Rows 0 to 3 are common to both dialogs. The grid is not laid out here: each derived
  // constructor calls layOut once its own rows are in.
  head_ = headGrid(nullptr, QStringLiteral("Fattura"));
  head_->addWidget(new QLabel(QStringLiteral("Cliente"), this), 2, 0);
  head_->addWidget(codcliw, 2, 1);
  head_->addWidget(descliw, 2, 2);
  head_->addWidget(new QLabel(QStringLiteral("Note"), this), 3, 0);
  head_->addWidget(notecw, 3, 1, 1, 2);
  head_->setColumnStretch(2, 1);
  codcliw->setMaximumWidth(90);
}

int InvoiceDialog::openDialog(const InvoiceOpening& opening) {
  WorkingState& ws = ctx_.ws();
  invoice_ = opening;
  // Settled before anything else uses it: the numbering, the request and source() all read the
  // company from invoice_.
  if (invoice_.company == 0) invoice_.company = ws.codsoc;
  const int year = openYear(invoice_.year);
  // The year shown is kept, so source() still finds the order or sale after the clerk types
  // another year for the invoice.
  invoice_.year = year;
  codcliw->setText(QString::number(invoice_.customer));
  descliw->setText(invoice_.customerName.trimmed());
  fillLists();
  loadDefaultReason();
  showDefault(DBCombo2, TransportTable::Carriage);
  showDefault(DBCombo3, TransportTable::CarriedBy);
  showDefault(DBCombo1, TransportTable::Aspect);
  db::Database* data = ctx_.dataDb();
  if (data) {
    // A type without a series of its own numbers in the series named last,
    // which stays the one named last for the forms after this.
    if (const auto type = app::readDocumentType(*data, invoice_.invoiceType.trimmed())) {
      if (!type->series.isNull()) ws.numsel = type->series.toString();
      ws.magatt.assignVariant(type->stock);
    }
    // Copies for this dialog: the run uses these even if another form changes the working series
    // or stock switch while the dialog is open.
    series_ = ws.numsel.trimmed();
    stockSwitch_ = ws.magatt.trimmed();
    // This is a proposal and reserves nothing, so the run can still refuse the number as used.
    // Without a proposal the box stays empty for the clerk to fill.
    const std::optional<int32_t> next = documents::Numbering(*data).proposeNext({invoice_.company, series_, year});
    numbow->setText(next ? QString::number(*next) : QString());
  }
  pesow->setText(QStringLiteral("0"));
  colliw->setText(QStringLiteral("0"));
  spesew->setText(QStringLiteral("0"));
  notew->clear();
  const QDate today = ctx_.clock().today();
  data1w->setText(formatDate(today));
  data2w->setText(formatDate(today));
  oraw->setText(timeText());
  clearDialogState();
  // Cleared before the customer is read, so a customer without stamp duty, or one not found, does
  // not inherit the amount of an earlier opening.
  stampDuty_ = Currency();
  expensesVat_ = Currency();
  if (data)
    if (const auto customer = master::readCustomer(*data, invoice_.customer)) {
      notecw->setPlainText(customer->note);
      // Only the exact flag "S" charges the duty; a customer so flagged but with no amount stored
      // is charged zero.
      if (customer->bolli == QStringLiteral("S")) stampDuty_ = customer->impbol.value_or(Currency());
    }
  data1w->setFocus();
  return year;
}

void InvoiceDialog::calcola() {
  const WorkingState& ws = ctx_.ws();
  // Zeroed first, so that each early return below leaves no VAT from an earlier amount. Text that
  // is no amount counts as zero expenses. With a code of rate 22, expenses of 10.00 give 2.20.
  expensesVat_ = Currency();
  if (spesew->text().trimmed().isEmpty()) spesew->setText(QStringLiteral("0"));
  const Currency expenses = parseTypedAmount(spesew->text()).value_or(Currency());
  db::Database* data = ctx_.dataDb();
  if (expenses.isZero() || ws.ivatrasp.trimmed().isEmpty() || !data) return;
  expensesVat_ = documents::expensesVat(expenses, ws.ivatrasp.str(), documents::VatRates::fromTable(*data));
}

void InvoiceDialog::creaFattura() {
  if (!checkDates()) return;
  if (invoice_.customer == 0) {
    messages().info(kMsgInvoiceNoCustomer);
    return;
  }
  // The expenses' VAT of the amount in the box, whether or not Enter was pressed in it.
  calcola();
  // The result is not needed here: after a refusal the dialog stays open with its boxes as typed,
  // and pressing the button again starts a new run.
  elabora();
}

std::optional<InvoiceRunRequest> InvoiceDialog::request() {
  const WorkingState& ws = ctx_.ws();
  // The year and number are the typed ones, while the company, type and series stay those of the
  // opening. A year changed by hand therefore numbers the invoice in the same series of that year.
  const std::optional<TypedDocumentKey> typed = readTypedInvoiceKey(*this, annobow, numbow);
  if (!typed) return std::nullopt;
  InvoiceRunRequest r;
  r.company = invoice_.company;
  r.year = typed->year;
  r.documentType = invoice_.invoiceType.trimmed();
  r.series = series_;
  r.stockSwitch = stockSwitch_;
  r.typedNumber = typed->number;
  r.transport = transport();
  r.stampDuty = stampDuty_;
  r.stampDutyCode = ws.ivabolli.str();
  r.expensesCode = ws.ivatrasp.str();
  // Must belong to the code set just above. creaFattura calls calcola right before the run, so
  // both come from the same ivatrasp; a caller that goes straight to elabora has to do the same.
  r.expensesVat = expensesVat_;
  return r;
}

bool InvoiceDialog::finishRun(const InvoiceRunResult& result, const InvoiceRunRequest& request) {
  WorkingState& ws = ctx_.ws();
  if (result.outcome != InvoiceRunOutcome::Made) {
    // Nothing is closed or cleared on a refusal, so the clerk can correct the box named and try
    // again.
    sayRefusal(*this, ctx_.dataDb(), {invoiceRunMessage(result), false, invoice_dialog::refusedBox(result.outcome)});
    // Another clerk's invoice has the number: the next one nobody has is proposed.
    if (db::Database* data = ctx_.dataDb(); data && result.outcome == InvoiceRunOutcome::NumberUsed)
      if (const std::optional<int32_t> next =
              documents::nextFreeNumber(*data, documents::kInvoices, {request.company, request.year, 0, request.series}))
        numbow->setText(QString::number(*next));
    return false;
  }
  expensesVat_ = Currency();
  // The print form is handed the invoices just made, of the year and series they took.
  const app::RangePrintOpening made = app::RangePrintOpening::range(
      {request.company, request.year, result.firstNumber, request.series}, result.lastNumber);
  // Asked before the notice below reads the layout, because bol02d's version of printForm also
  // rewrites ws.prgfat.
  const QString print = printForm();
  FormRegistry& registry = forms();
  MessageService& msgs = messages();
  valuesWritten();
  close();
  // A form that is named and registered opens on the new invoices. One that is named but not
  // registered brings the notice in either dialog; an empty name brings it only in bol02, as
  // bol02d lets such a layout end in silence.
  if (!print.isEmpty() && registry.has(print)) registry.show<app::RangePrintTarget>(print, made);
  else if (!print.isEmpty() || !layoutMayPrintNothing())
    msgs.info(kMsgPrintLayoutMissing.arg(ws.prgfat.trimmed()));
  return true;
}

QString InvoiceDialog::printForm() {
  return layoutPrintForm(ctx_.ws().prgfat);
}

QString bol02d::printForm() {
  WorkingState& ws = ctx_.ws();
  // The adjusted layout is written back before the lookup, so the form chosen and the working
  // layout agree.
  ws.prgfat = counterSaleInvoiceLayout(ws.prgfat.str());
  return counterSaleInvoicePrintForm(ws.prgfat.str());
}

bool InvoiceDialog::enterPressed(QWidget* field) {
  // The VAT is brought up to date before the base class handles the key, whose answer is returned
  // unchanged.
  if (field == spesew) calcola();
  return NoteTransportDialog::enterPressed(field);
}

bol02::bol02(Context& ctx) : InvoiceDialog(ctx, QStringLiteral("bol02")) { layOut(head_); }

void bol02::onLoad() {
  const InvoiceFromOrderOpening& o = opening_;
  // The order's number is not part of the common opening; elabora passes it to source() at the
  // run.
  openDialog({o.order.company, o.order.year, o.invoiceType, o.customer, o.customerName});
}

bool bol02::elabora() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  const std::optional<InvoiceRunRequest> r = request();
  if (!r) return false;
  const InvoiceRunResult made = makeInvoiceFromOrder(*data, *r, source(opening_.order.number));
  if (made.outcome == InvoiceRunOutcome::Made) {
    // Reset only once the invoice is made, so a refused run leaves the selection as it was for the
    // next try.
    ws.sedsel = 0;
    // The order goes; this dialog carries on to the print.
    forms().closeFrom(*this, QStringLiteral("ven02"));
  }
  return finishRun(made, *r);
}

bol02d::bol02d(Context& ctx) : InvoiceDialog(ctx, QStringLiteral("bol02d")) {
  scontrinow = make<QLineEdit>(QStringLiteral("scontrinow"));
  datascow = make<QLineEdit>(QStringLiteral("datascow"));
  takeDates(datascow);
  writesBoxes({scontrinow, datascow});
  // Rows 4 and 5 continue the common grid, which is why layOut comes last in this constructor.
  head_->addWidget(new QLabel(QStringLiteral("Scontrino Nr."), this), 4, 0);
  auto* receipt = new QHBoxLayout;
  receipt->addWidget(scontrinow);
  receipt->addWidget(new QLabel(QStringLiteral("Data Scontr."), this));
  receipt->addWidget(datascow);
  head_->addLayout(receipt, 4, 1, 1, 2);
  head_->addWidget(new QLabel(QStringLiteral("Totale Fattura"), this), 5, 0);
  head_->addWidget(totalew, 5, 1);
  layOut(head_);
}

void bol02d::onLoad() {
  const WorkingState& ws = ctx_.ws();
  const InvoiceFromSaleOpening& o = opening_;
  const int year = openDialog({o.sale.company, o.sale.year, o.invoiceType, o.customer, o.customerName});
  // These values replace ones openDialog has just set, the carrier and the time among them, so
  // they have to come after it.
  showCode(DBCombo3, TransportTable::CarriedBy, kInvoiceDialogCarriedBy);
  oraw->setText(shortTimeText());
  totalew->setText(plainNumber(o.amount));
  scontrinow->setText(QStringLiteral("0"));
  datascow->setText(formatDate(ctx_.clock().today()));
  setWindowTitle(kTitleInvoiceFromDocument + QStringLiteral("  ") + QString::number(ws.codsoc) + QStringLiteral("  ") +
                 ws.dessoc.shown() + QStringLiteral("  ") + QString::number(year));
}

bool bol02d::elabora() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  const std::optional<InvoiceRunRequest> r = request();
  if (!r) return false;
  // The sale the window shows, with the total it showed, whatever year the
  // invoice is numbered in.
  const documents::DocumentKey shown = source(opening_.sale.number);
  const CounterSale sale{opening_.sale.day, shown.company, shown.year, shown.number};
  // A date box that holds no date gives an invalid QDate, which the run stores as Null instead of
  // refusing.
  const TillReceipt receipt{scontrinow->text(), typedDate(datascow).value_or(QDate())};
  const InvoiceRunResult made = makeInvoiceFromCounterSale(*data, *r, sale, receipt, opening_.amount);
  if (made.outcome == InvoiceRunOutcome::Made) ws.sedsel = 0;
  return finishRun(made, *r);
}

}  // namespace orva::sales
