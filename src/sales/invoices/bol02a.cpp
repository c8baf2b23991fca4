/*
 * Completes an invoice that already has a header: it loads the transport data, payment terms and
 * expenses into boxes, recalculates the totals as expenses are confirmed, writes the result back
 * and opens the print form. The key settled on loading is the one used for the write and the
 * print. Goods amounts and stamp duty are kept in members from the load, so that recalculating
 * needs no more than the expenses box. Confirming goes from the recalculation through the date
 * check to the write, and the dialog closes only when the write was done or the invoice was
 * locked.
 */
#include "sales/invoices/bol02a.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "app/forms/RangePrintOpening.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/DocumentChange.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "sales/invoices/InvoiceFinishing.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/invoices/InvoicePrintForm.h"

namespace orva::sales {

namespace bol02a_dialog {

QString amountText(Currency value) { return formatNumber(value, QStringLiteral("###,##0.00")); }

}  // namespace bol02a_dialog

bol02a::bol02a(Context& ctx) : NoteTransportDialog(ctx, QStringLiteral("bol02a")) {
  setWindowTitle(kTitleInvoiceFromDocument);
  Command2->setText(QStringLiteral("Stampa"));
  Command2->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  DBCombo5 = makePaymentTermsList();
  ivatraw = displayBox(*this, "ivatraw");
  impomerw = displayBox(*this, "impomerw");
  imposmerw = displayBox(*this, "imposmerw");
  impostraw = displayBox(*this, "impostraw");
  totatraw = displayBox(*this, "totatraw");
  totimpw = displayBox(*this, "totimpw");
  totivaw = displayBox(*this, "totivaw");
  totalew = displayBox(*this, "totalew");
  for (QLineEdit* box : {impomerw, imposmerw, impostraw, totatraw, totimpw, totivaw, totalew})
    box->setAlignment(Qt::AlignRight);

  QGridLayout* head = headGrid(nullptr, QStringLiteral("Fattura"));
  head->addWidget(new QLabel(QStringLiteral("Codice Pagamento"), this), 0, 3);
  head->addWidget(DBCombo5, 0, 4);
  head->setColumnStretch(4, 1);
  // Expenses, goods and totals under the transport data, each label above
  // its box.
  auto* figures = new QGridLayout;
  int row = 0;
  // Each call fills two grid rows, labels in the first and boxes in the second, then moves `row`
  // on by 2. The three calls below therefore use rows 0 to 5. Columns start at 1.
  const auto addFigures = [this, figures, &row](const QList<std::pair<const char*, QLineEdit*>>& boxes) {
    for (int i = 0; i < boxes.size(); ++i) {
      figures->addWidget(new QLabel(QString::fromUtf8(boxes[i].first), this), row, i + 1);
      figures->addWidget(boxes[i].second, row + 1, i + 1);
    }
    row += 2;
  };
  addFigures({{"C.Iva", ivatraw}, {"Imposta Trasp.", impostraw}, {"Totale Trasporto", totatraw}});
  addFigures({{"Imponibile Merce", impomerw}, {"Imposta Merce", imposmerw}});
  addFigures({{"Totale imponibile", totimpw}, {"Totale Iva", totivaw}, {"Totale Fattura", totalew}});
  figures->setColumnStretch(4, 1);
  // `activated` fires on the user's choice and not on setCurrentIndex, so filling the list or
  // showing the stored terms does not change `payment_`.
  connect(DBCombo5, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { payment_ = DBCombo5->itemData(index).toInt(); });
  layOut(head, figures);
  hideCopies();
  resize(760, 560);
}

DocumentOpening bol02a::opening() const {
  if (handed_) return *handed_;
  // Shown by name alone: no invoice, in the company and the working year.
  DocumentOpening none;
  none.key.company = ctx_.ws().codsoc;
  return none;
}

// The key has to be complete before loadFinishing reads by it, and the lists filled before stored
// texts are shown in them. A stored value wins; today, the current time and the table defaults
// stand in for empty ones.
void bol02a::onLoad() {
  WorkingState& ws = ctx_.ws();
  const DocumentOpening invoice = opening();
  const int year = invoice.key.year != 0 ? invoice.key.year : openYear();
  annobow->setText(QString::number(year));
  numbow->setText(QString::number(invoice.key.number));
  desutew->setText(ws.dessoc.trimmed());
  db::Database* data = ctx_.dataDb();
  QString series = invoice.key.series.trimmed();
  if (data) {
    if (const auto type = app::readDocumentType(*data, invoice.type.trimmed()); type && !type->series.isNull())
      series = type->series.toString().trimmed();
  }
  key_ = {invoice.key.company, year, invoice.key.number, series};
  fillLists();
  fillPaymentTerms(DBCombo5);
  const FinishingLoad load = data ? loadFinishing(*data, key_, ws.ivabolli.text()) : FinishingLoad{};
  found_ = load.found;
  const QDate today = ctx_.clock().today();
  data1w->setText(formatDate(load.documentDate));
  data2w->setText(formatDate(load.departure.value_or(today)));
  oraw->setText(load.departureTime.isEmpty() ? timeText() : load.departureTime.trimmed());
  colliw->setText(load.packages);
  pesow->setText(load.weight);
  if (load.aspect.isEmpty()) showDefault(DBCombo1, TransportTable::Aspect);
  else showText(DBCombo1, load.aspect);
  if (load.carriage.isEmpty()) showDefault(DBCombo2, TransportTable::Carriage);
  else showText(DBCombo2, load.carriage);
  if (load.carriedBy.isEmpty()) showDefault(DBCombo3, TransportTable::CarriedBy);
  else showText(DBCombo3, load.carriedBy);
  if (load.reason.isEmpty()) {
    loadDefaultReason();
  } else {
    showReason(load.reason.trimmed(), QString());
  }
  notew->setText(load.note.trimmed());
  spesew->setText(load.expenses ? bol02a_dialog::amountText(*load.expenses) : QString());
  ivatraw->setText(load.expensesVatCode.trimmed().isEmpty() ? ws.ivatrasp.trimmed() : load.expensesVatCode.trimmed());
  payment_ = load.payment;
  if (load.payment) {
    // A code the list lacks gives index -1 and an empty box, while `payment_` still holds the code
    // for the write.
    DBCombo5->setCurrentIndex(DBCombo5->findData(int(*load.payment)));
  }
  goodsTaxable_ = load.goodsTaxable;
  goodsVat_ = load.goodsVat;
  stampDuty_ = load.stampDuty;
  // Without a stored invoice the goods and total boxes stay blank instead of showing zeros.
  if (found_) {
    impomerw->setText(plainNumber(goodsTaxable_));
    imposmerw->setText(plainNumber(goodsVat_));
    calcola();
  }
  data1w->setFocus();
}

// Starts each time from the goods amounts and duty kept at load, not from the totals on screen, so
// repeated calls do not add the expenses twice. Without a database the boxes keep what they
// showed.
void bol02a::calcola() {
  if (spesew->text().trimmed().isEmpty()) spesew->setText(QStringLiteral("0"));
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // Text that is no amount counts as zero for the display; elabora() refuses it before anything is
  // written.
  const Currency expenses = parseTypedAmount(spesew->text()).value_or(Currency());
  const FinishingFigures f =
      finishingFigures(*data, goodsTaxable_, goodsVat_, stampDuty_, expenses, ctx_.ws().ivatrasp.text());
  impostraw->setText(bol02a_dialog::amountText(f.expensesVat));
  totatraw->setText(bol02a_dialog::amountText(f.transportTotal));
  totimpw->setText(plainNumber(f.taxable));
  totivaw->setText(bol02a_dialog::amountText(f.vat));
  totalew->setText(bol02a_dialog::amountText(f.total));
}

// Enter on the expenses is the last step of the entry: the totals are brought up to date and the
// focus goes to the print button.
bool bol02a::enterPressed(QWidget* field) {
  if (field == spesew) {
    calcola();
    Command2->setFocus();
    return false;
  }
  return NoteTransportDialog::enterPressed(field);
}

// The recalculation comes first because it also puts "0" into an empty expenses box, which
// elabora() then reads. A failed date check leaves the dialog open with nothing written.
void bol02a::conferma() {
  calcola();
  if (!checkDates()) return;
  elabora();
}

// False means that nothing was saved and the dialog stays open. True also covers a locked invoice,
// which is left unchanged and still goes to the print form.
bool bol02a::elabora() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  // A packages, weight or expenses box that holds no amount is refused,
  // never written as 0.
  if (!numbersTaken()) return false;
  FinishingEntry e;
  e.documentDate = typedDate(data1w).value_or(QDate());
  // An empty departure box leaves the field unset, so the write can tell "no departure" from a
  // date.
  if (const std::optional<QDate> departure = typedDate(data2w)) e.departure = *departure;
  e.departureTime = oraw->text();
  e.packages = parseTypedAmount(colliw->text()).value_or(Currency());
  e.weight = parseTypedAmount(pesow->text()).value_or(Currency());
  e.aspect = DBCombo1->currentText();
  e.carriage = DBCombo2->currentText();
  e.carriedBy = DBCombo3->currentText();
  e.reason = DBCombo4->currentText();
  e.note = notew->text();
  e.expenses = parseTypedAmount(spesew->text()).value_or(Currency());
  e.payment = payment_;
  // The document date is the invoice's: an empty one keeps the stored date.
  if (!e.documentDate.isValid()) {
    const FinishingLoad load = loadFinishing(*data, key_, ws.ivabolli.text());
    e.documentDate = load.documentDate;
  }
  {
    // The invoice is finished with what the dialog shows.
    const WriteDoor door(*this);
    // The door's block ends before the print hand-over, which closes the dialog. A failed write
    // returns here, so what was typed stays in the boxes for another try.
    switch (writeFinishing(*data, key_, e, ws.ivatrasp.text(), ws.ivabolli.text())) {
      case FinishingOutcome::Missing: return false;
      case FinishingOutcome::Locked:
        messages().info(kMsgFinishingLocked);
        // The invoice stays as it was issued, as the clerk is told, and is
        // printed so: what was typed goes with the dialog.
        showRecord({});
        break;
      case FinishingOutcome::Failed: door.failed(WriteAction::Save, data, kMsgInvoiceWriteFailed); return false;
      case FinishingOutcome::Written: break;
    }
  }
  handToInvoicePrintForm();
  return true;
}

// The print form of the layout opens on the invoice; a layout whose form is
// not part of this program says so, the invoice being saved.
void bol02a::handToInvoicePrintForm() {
  WorkingState& ws = ctx_.ws();
  const QString print = layoutPrintForm(ws.prgfat);
  FormRegistry& registry = forms();
  MessageService& msgs = messages();
  close();
  // A layout that names no print form ends with the dialog closed and no message.
  if (print.isEmpty()) return;
  if (registry.has(print)) registry.show<app::RangePrintTarget>(print, app::RangePrintOpening::of(key_));
  else msgs.info(kMsgPrintLayoutMissing.arg(ws.prgfat.trimmed()));
}

}  // namespace orva::sales
