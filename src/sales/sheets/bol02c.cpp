#include "sales/sheets/bol02c.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "app/forms/RangePrintOpening.h"
#include "documents/DocumentChange.h"
#include "documents/NumberedHeader.h"
#include "documents/Numbering.h"
#include "master/customers/CustomerRecord.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "sales/deliverynotes/NoteMessages.h"
#include "sales/invoices/InvoiceFinishing.h"
#include "sales/invoices/InvoiceKeyBoxes.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/invoices/InvoicePrintForm.h"
#include "sales/sheets/SheetMessages.h"
#include "sales/SalesMessages.h"

namespace orva::sales {

bol02c::bol02c(Context& ctx, const SheetInvoiceDialogKind& kind)
    : NoteTransportDialog(ctx, QString::fromLatin1(kind.name)), kind_(kind) {
  setWindowTitle(kTitleInvoiceFromDocument);
  Command2->setText(QStringLiteral("Crea Fattura"));
  Command2->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  nufatuw = displayBox(*this, "nufatuw");
  codcliw = displayBox(*this, "codcliw");
  descliw = displayBox(*this, "descliw");
  notecw = displayBox(*this, "notecw");
  typeYearAndNumber();
  DBCombo5 = makePaymentTermsList();
  connect(DBCombo5, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { payment_ = DBCombo5->itemData(index).toInt(); });

  QGridLayout* head = headGrid(nufatuw, QStringLiteral("Fattura"));
  auto* customer = new QGroupBox(QStringLiteral("Cliente"), this);
  {
    auto* g = new QGridLayout(customer);
    g->addWidget(new QLabel(QStringLiteral("Codice"), customer), 0, 0);
    g->addWidget(codcliw, 0, 1);
    g->addWidget(descliw, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Note"), customer), 1, 0);
    g->addWidget(notecw, 1, 1, 1, 2);
    g->setColumnStretch(2, 1);
    codcliw->setMaximumWidth(90);
  }
  head->addWidget(customer, 2, 0, 1, 3);
  auto* payment = new QGridLayout;
  payment->addWidget(new QLabel(QStringLiteral("Codice Pagamento"), this), 0, 0);
  payment->addWidget(DBCombo5, 0, 1);
  payment->setColumnStretch(2, 1);
  layOut(head, payment);
  hideCopies();
  setEntryOrder({annobow, numbow, data1w, data2w, oraw, colliw, pesow, DBCombo1, DBCombo2, DBCombo3, notew, spesew});
  resize(760, 600);
  // "Crea Fattura" writes the invoice from what the dialog shows.
  writesItsBoxes();
}

void bol02c::onLoad() {
  WorkingState& ws = ctx_.ws();
  // The invoice is proposed in the sheet's year.
  const int year = openYear(opening_.sheet.year);
  sheetYear_ = opening_.sheet.year != 0 ? opening_.sheet.year : year;
  sheetNumber_ = opening_.sheet.number;
  codcliw->setText(QString::number(opening_.customer));
  descliw->setText(opening_.customerName.trimmed());
  fillLists();
  loadDefaultReason();
  showDefault(DBCombo1, TransportTable::Aspect);
  showDefault(DBCombo2, TransportTable::Carriage);
  showCode(DBCombo3, TransportTable::CarriedBy, kInvoiceDialogCarriedBy);
  fillPaymentTerms(DBCombo5);
  db::Database* data = ctx_.dataDb();
  if (data) {
    if (const auto type = app::readDocumentType(*data, opening_.documentType)) {
      if (!type->series.toString().trimmed().isEmpty()) ws.numsel.assignVariant(type->series);
      ws.magatt.assignVariant(type->stock);
    }
  }
  stockSwitch_ = ws.magatt.trimmed();
  series_ = ws.numsel.trimmed();
  const documents::CounterKey counter{company(), series_, year};
  numbow->clear();
  if (data) {
    if (const std::optional<int32_t> next = documents::Numbering(*data).proposeNext(counter))
      numbow->setText(QString::number(*next));
  }
  showLastInvoice(year);
  for (QLineEdit* zero : {pesow, colliw, spesew}) zero->setText(QStringLiteral("0"));
  // A month's sheets are invoiced one after another on the same date.
  const bool remembered = kind_.remembersDate && ws.datfat.isValid();
  data1w->setText(formatDate(remembered ? ws.datfat : ctx_.clock().today()));
  oraw->setText(shortTimeText());
  data2w->setText(data1w->text());
  stampDuty_ = Currency();
  ivaspese_ = Currency();
  payment_ = 0;
  invoiceTo_ = 0;
  if (const std::optional<master::CustomerRecord> customer = data ? master::readCustomer(*data, opening_.customer) : std::nullopt) {
    notecw->setText(customer->note);
    if (customer->bolli.trimmed() == QStringLiteral("S")) stampDuty_ = customer->impbol.value_or(Currency());
    invoiceTo_ = customer->codfat;
    payment_ = customer->codpagamento.value_or(0);
    DBCombo5->setCurrentIndex(DBCombo5->findData(int(payment_)));
  }
  desutew->setText(ws.dessoc.trimmed());
  setWindowTitle(QStringLiteral("Creazione Fattura  ") + QString::number(company()) + QStringLiteral("  ") +
                 ws.dessoc.shown() + QStringLiteral("  ") + QString::number(year));
  data1w->setFocus();
}

void bol02c::showLastInvoice(int year) {
  db::Database* data = ctx_.dataDb();
  lastInvoice_ = data ? int32_t(data->scalar(QStringLiteral("SELECT MAX(numero) FROM fatte WHERE codutente = ? AND "
                                                            "anno = ? AND codtipdoc = ?"),
                                             {company(), year, series_})
                                    .toLongLong())
                      : 0;
  nufatuw->setText(QString::number(lastInvoice_));
}

bool bol02c::readAmount(TransportBox which, Currency* value) {
  auto* box = static_cast<QLineEdit*>(transportBox(which));
  if (box->text().trimmed().isEmpty()) box->setText(QStringLiteral("0"));
  const std::optional<Currency> typed = parseTypedAmount(box->text());
  if (!typed) {
    const documents::NumberFault fault = documents::amountTextFault(box->text()).value_or(documents::NumberFault{});
    refuseIn(transportNumberMessage({which, fault}), which);
    return false;
  }
  *value = *typed;
  return true;
}

bool bol02c::calcola() {
  ivaspese_ = Currency();
  Currency expenses;
  if (!readAmount(TransportBox::Charges, &expenses)) return false;
  if (db::Database* data = ctx_.dataDb())
    ivaspese_ = finishingFigures(*data, {}, {}, {}, expenses, ctx_.ws().ivatrasp.text()).expensesVat;
  return true;
}

bool bol02c::enterPressed(QWidget* field) {
  if (field == spesew) {
    if (calcola()) Command2->setFocus();
    return false;
  }
  return NoteTransportDialog::enterPressed(field);
}

void bol02c::creaFattura() {
  WorkingState& ws = ctx_.ws();
  const std::optional<QDate> date = typedDate(data1w);
  if (!date) {
    messages().info(kMsgBadDate);
    data1w->setFocus();
    return;
  }
  if (kind_.remembersDate) ws.datfat = *date;
  if (!data2w->text().trimmed().isEmpty() && !typedDate(data2w)) {
    messages().info(kMsgBadDate);
    data2w->setFocus();
    return;
  }
  if (codcliw->text().trimmed().isEmpty() || opening_.customer == 0) {
    messages().info(kMsgInvoiceNoCustomer);
    return;
  }
  if (numbow->text().trimmed().isEmpty()) {
    messages().critical(kMsgSheetInvoiceNoNumber);
    numbow->setFocus();
    return;
  }
  const std::optional<TypedDocumentKey> typed = readTypedInvoiceKey(*this, annobow, numbow);
  if (!typed) return;
  // A year the invoices have no counter for is refused before its sequence
  // is asked about: no number of it can be confirmed. The run checks it
  // again as it writes.
  if (db::Database* data = ctx_.dataDb();
      data && !documents::Numbering(*data).lastNumber({company(), series_, typed->year})) {
    messages().critical(kMsgInvoiceYearNotValid);
    annobow->setFocus();
    return;
  }
  // So is a date of another year, which the run refuses too.
  if (date->year() != typed->year) {
    messages().critical(kMsgInvoiceDateOutsideYear);
    data1w->setFocus();
    return;
  }
  // The expenses' VAT is worked out from the expenses as they are now,
  // whatever key was pressed last.
  Currency packages, weight;
  if (!readAmount(TransportBox::Parcels, &packages) || !readAmount(TransportBox::Weight, &weight) || !calcola()) return;
  // The sequence is the one of the year the invoice is numbered in.
  showLastInvoice(typed->year);
  if (int64_t(typed->number) - lastInvoice_ != 1 &&
      messages().show({kAskSheetInvoiceSequence, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes}) !=
          MsgAnswer::Yes)
    return;
  elabora();
}

bool bol02c::elabora() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  const std::optional<TypedDocumentKey> typed = readTypedInvoiceKey(*this, annobow, numbow);
  if (!typed) return false;
  SheetInvoiceRequest r;
  r.company = company();
  // The sheet the entry handed, whatever year the invoice is numbered in.
  r.sheetYear = sheetYear_;
  r.sheetNumber = sheetNumber_;
  r.year = typed->year;
  r.number = typed->number;
  r.documentType = opening_.documentType;
  r.series = series_;
  r.stockSwitch = stockSwitch_;
  r.date = typedDate(data1w).value_or(QDate());
  if (kind_.storesDispatch) {
    if (const std::optional<QDate> exit = typedDate(data2w)) r.exitDate = *exit;
    r.exitTime = oraw->text();
  }
  r.packages = parseTypedAmount(colliw->text()).value_or(Currency());
  r.weight = parseTypedAmount(pesow->text()).value_or(Currency());
  r.expenses = parseTypedAmount(spesew->text()).value_or(Currency());
  r.note = notew->text();
  r.reason = DBCombo4->currentText();
  r.aspect = DBCombo1->currentText();
  r.carriage = DBCombo2->currentText();
  r.carriedBy = DBCombo3->currentText();
  r.payment = payment_;
  r.invoiceTo = invoiceTo_;
  r.stampDuty = stampDuty_;
  r.transportVat = ws.ivatrasp.text();
  SheetInvoiceResult done;
  {
    // The invoice takes what the dialog shows.
    const WriteDoor door(*this);
    done = kind_.run(*data, r);
    if (done.outcome == SheetInvoiceOutcome::Failed) {
      door.failed(WriteAction::Save, data, kMsgInvoiceWriteFailed);
      return false;
    }
  }
  if (!done.written()) {
    messages().critical(sheetInvoiceRefusal(done));
    // A year the invoices have no counter for is the year box's, a date
    // of another year the date's.
    if (done.outcome == SheetInvoiceOutcome::NoCounter) annobow->setFocus();
    if (done.outcome == SheetInvoiceOutcome::DateOutsideYear) data1w->setFocus();
    // An invoice has the number: the next one nobody has is proposed.
    if (done.outcome == SheetInvoiceOutcome::NumberUsed)
      if (const std::optional<int32_t> next =
              documents::nextFreeNumber(*data, documents::kInvoices, {r.company, r.year, 0, r.series}))
        numbow->setText(QString::number(*next));
    return false;
  }
  handOn({r.company, r.year, done.number, r.series});
  return true;
}

bool bol02c::queryClose() {
  if (Form* entry = forms().find(QString::fromLatin1(kind_.entryForm))) entry->setEnabled(true);
  return NoteTransportDialog::queryClose();
}

// The invoice is made: the sheet entry closes (showing the list of sheets
// as it is now), and so does the dialog; then the sheet's own invoice print
// form (the company's layout form when the program has none of the
// sheets) opens on the invoice, which becomes the document worked on (so
// that form's PDF file is made of it), or the list of sheets is given back.
void bol02c::handOn(const documents::DocumentKey& invoice) {
  WorkingState& ws = ctx_.ws();
  const int32_t number = invoice.number;
  FormRegistry& registry = forms();
  const QString sheetsPrint = QStringLiteral("ddc05");
  const QString print = !kind_.printsAfter              ? QString()
                        : registry.has(sheetsPrint)     ? sheetsPrint
                                                        : invoicePrintForm(ws.prgfat.str());
  // The sheet entry goes; this dialog carries on to the print.
  registry.closeFrom(*this, QString::fromLatin1(kind_.entryForm));
  close();
  if (!print.isEmpty() && registry.has(print)) {
    app::RangePrintOpening opening = app::RangePrintOpening::of(invoice);
    // The sheets' own print form goes back to the sheets after its run.
    if (print == sheetsPrint) opening.after = app::AfterRangePrint::BackToSheets;
    registry.show<app::RangePrintTarget>(print, opening);
  } else {
    // The range the menu's print entries propose next.
    ws.nrdal = number;
    ws.nral = number;
    if (Form* list = registry.find(QStringLiteral("ddc01"))) list->setEnabled(true);
  }
}

}  // namespace orva::sales
