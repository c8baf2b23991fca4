/*
 * Reprints invoices picked by number, date, type and customer rather than by a plain range. onLoad
 * fills the boxes from the opening and from the working state; both print buttons end in
 * printSelection, which has readSelection turn the boxes into an InvoiceSelection, gives the
 * invoices found to the run and, if a payment term was chosen, overrides the printed terms. The
 * document type and the payment term are kept in type_ and paymentTerm_, not read from the combo
 * boxes at print time. Period and customer are written back to the shared working state, so they
 * outlive the form.
 */
#include "print/prt10a.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "documentforms/DocumentSelectionForm.h"
#include "master/lookup/CallerRegister.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormButtons.h"
#include "print/InvoiceSelection.h"
#include "print/PrintRunHelpers.h"
#include "print/RunProgress.h"
#include "print/layouts/InvoiceLayouts.h"

namespace orva::print {

namespace prt10a_form {

QLabel* label(QWidget* parent, const char* text) { return new QLabel(QString::fromUtf8(text), parent); }

// The payment terms' text of `code`; empty when there is no such term.
QString paymentTermText(db::Database& data, int32_t code) {
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT tdsc FROM tabsca WHERE tcod = ?"), {code});
  return rs.eof() ? QString() : rs.text(QStringLiteral("tdsc"));
}

}  // namespace prt10a_form

prt10a::prt10a(Context& ctx)
    : RangePrintForm(ctx, QStringLiteral("prt10a"), QStringLiteral("Stampa Fatture e Note di Credito"),
                     QStringLiteral("Conferma Stampa")) {
  using prt10a_form::label;
  typeYear();
  annow->setMaxLength(10);
  ninizw->setMaxLength(10);
  Nfiniw->setMaxLength(10);
  codcliw = make<QLineEdit>(QStringLiteral("codcliw"));
  codcliw->setToolTip(QStringLiteral("Mettendo il codice = 0 la ricerca avverrà con la ragione sociale ..."));
  descliw = make<QLineEdit>(QStringLiteral("descliw"));
  descliw->setMaxLength(45);
  indirw = displayBox(*this, "indirw", 45);
  capw = displayBox(*this, "capw", 45);
  localiw = displayBox(*this, "localiw", 45);
  data1w = make<QLineEdit>(QStringLiteral("data1w"));
  data2w = make<QLineEdit>(QStringLiteral("data2w"));
  takeDates(data1w);
  takeDates(data2w);
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  DBCombo3 = make<QComboBox>(QStringLiteral("DBCombo3"));

  auto* dates = new QGroupBox(QStringLiteral("Selezione Numeri e Date"), this);
  auto* g = new QGridLayout(dates);
  g->addWidget(label(dates, "Dalla Data"), 0, 0);
  g->addWidget(data1w, 0, 1);
  g->addWidget(label(dates, "Alla Data"), 0, 2);
  g->addWidget(data2w, 0, 3);
  g->addWidget(label(dates, "Tipo documento"), 1, 0);
  g->addWidget(DBCombo2, 1, 1, 1, 3);
  choices()->addWidget(dates);
  QGroupBox* customer = customerSelectionFrame(*this, *this);
  auto* terms = new QHBoxLayout;
  terms->addWidget(label(customer, "Tipo Pagamento"));
  terms->addWidget(DBCombo3, 1);
  // The cast relies on customerSelectionFrame giving its box a grid layout; the terms go in row 3,
  // across three columns.
  static_cast<QGridLayout*>(customer->layout())->addLayout(terms, 3, 0, 1, 3);
  choices()->addWidget(customer);
  auto* order = new QGroupBox(QStringLiteral("Tipo Ordinamento Stampa"), this);
  num = make<QRadioButton>(QStringLiteral("num"), order);
  num->setText(QStringLiteral("Per Numero Fattura"));
  pag = make<QRadioButton>(QStringLiteral("pag"), order);
  pag->setText(QStringLiteral("Per codice Pagamento"));
  auto* orderRow = new QHBoxLayout(order);
  orderRow->addWidget(num);
  orderRow->addWidget(pag);
  choices()->addWidget(order);
  addPrinterChoice();
  Label8->setText(QStringLiteral("Stampante"));
  setEntryOrder({data1w, data2w, ninizw, Nfiniw, codcliw, descliw});

  // activated fires only on a user's choice, so the setCurrentIndex calls in onLoad change neither
  // type_ nor the working state. docsel gets the code as stored, type_ the trimmed one.
  connect(DBCombo2, QOverload<int>::of(&QComboBox::activated), this, [this](int row) {
    paintChosenType(DBCombo2);
    ctx_.ws().docsel = DBCombo2->itemData(row).toString();
    type_ = DBCombo2->itemData(row).toString().trimmed();
  });
  connect(DBCombo3, QOverload<int>::of(&QComboBox::activated), this,
          [this](int row) { paymentTerm_ = DBCombo3->itemData(row).toInt(); });
  connect(Command1, &QPushButton::clicked, this, [this] { stampa2(); });
  connect(Command2, &QPushButton::clicked, this, [this] { stampa(); });
}

void prt10a::onLoad() {
  WorkingState& ws = ctx_.ws();
  const app::RangePrintOpening& opening = takeOpening();
  // Reset together with the empty "Tipo Pagamento" box below, so a term chosen before an earlier
  // close cannot carry over to the next reprint.
  paymentTerm_ = 0;
  ws.sedsel = 0;
  // Day number 0 stands for no date and shows as an empty box, the reverse of what readSelection
  // does.
  data1w->setText(ws.datini != 0 ? formatDate(dateOfDayNumber(ws.datini)) : QString());
  data2w->setText(ws.datfin != 0 ? formatDate(dateOfDayNumber(ws.datfin)) : QString());
  Label4->setText(ws.dessoc.shown());
  annow->setText(QString::number(opening.first.year));
  copiew->setText(QStringLiteral("2"));
  registerCaller(ws, callerEntry::prt10a);
  // The customer in hand is proposed, as the period is.
  if (ws.clisel != 0) anagr1(ws.clisel);
  // Cleared first, since a repeated load would otherwise append the same rows again.
  DBCombo2->clear();
  DBCombo3->clear();
  if (db::Database* data = ctx_.dataDb()) {
    for (const app::DocumentTypeChoice& t : app::listDocumentTypes(*data, {QStringLiteral("V")}))
      DBCombo2->addItem(t.description, t.code);
    for (auto rs = db::Recordset::query(*data, QStringLiteral("SELECT tcod, tdsc FROM tabsca ORDER BY tdsc"), {});
         !rs.eof(); rs.moveNext())
      DBCombo3->addItem(rs.text(QStringLiteral("tdsc")), int(rs.number(QStringLiteral("tcod"))));
  }
  type_ = opening.type.trimmed();
  // The match ignores case. When no row matches, the box shows no type, but type_ still holds the
  // one handed over and the selection uses it.
  DBCombo2->setCurrentIndex(DBCombo2->findData(type_, Qt::UserRole, Qt::MatchFixedString));
  // Qt selects the first row added to an empty combo box; without this the box would show a term
  // while paymentTerm_ is 0.
  DBCombo3->setCurrentIndex(-1);
  ninizw->setText(QString::number(opening.first.number));
  // Only the first number is proposed; the upper end starts out open.
  Nfiniw->clear();
  num->setChecked(true);
}

void prt10a::anagr1(int32_t customer) { showSelectedCustomer(ctx_.dataDb(), customer, *this); }

// Enter in the code box loads that customer and makes it the one in hand, then moves the focus
// itself and returns false. Other fields get the standard handling.
bool prt10a::enterPressed(QWidget* field) {
  if (field == codcliw) {
    const int32_t customer = selectionNumber(codcliw);
    ctx_.ws().clisel = customer;
    anagr1(customer);
    descliw->setFocus();
    return false;
  }
  return Form::enterPressed(field);
}

bool prt10a::f3Pressed(QWidget* field) {
  if (field != codcliw && field != descliw) return false;
  const bool byCode = field == codcliw;
  // The lookup starts from the field F3 was pressed in, and the other value is left blank: code 12
  // opens it with 12 and no text, "Ros" in the name box with 0 and "Ros".
  openLookupFor(*this, ctx_.ws(), callerEntry::prt10a, QStringLiteral("cli04"),
                PartyLookupOpening{byCode ? selectionNumber(codcliw) : 0, byCode ? QString() : descliw->text()});
  return true;
}

bool prt10a::readSelection(InvoiceSelection* selection) {
  WorkingState& ws = ctx_.ws();
  int32_t from = 0, to = 0;
  // The dates are checked before anything is stored, so a bad one leaves both the selection and
  // the working state as they were.
  if (!readSelectionDates(*this, *this, &from, &to)) {
    messages().info(kMsgBadDate);
    return false;
  }
  // The boxes as shown: an empty one is no bound.
  ws.datini = from;
  ws.datfin = to;
  // An empty code box is shown as 0 from here on, the value for no customer.
  if (codcliw->text().trimmed().isEmpty()) codcliw->setText(QStringLiteral("0"));
  selection->company = opening().first.company;
  selection->year = selectionNumber(annow);
  selection->type = type_;
  selection->fromNumber = int32_t(firstNumber());
  selection->toNumber = int32_t(lastNumber());
  // A 0 becomes a null QDate, which leaves that side without a date bound.
  selection->fromDate = from != 0 ? dateOfDayNumber(from) : QDate();
  selection->toDate = to != 0 ? dateOfDayNumber(to) : QDate();
  selection->customer = selectionNumber(codcliw);
  // The range and customer stay in hand for the forms that follow.
  ws.clisel = selection->customer;
  ws.dclisel = descliw->text();
  selection->order = pag->isChecked() ? InvoiceSelection::Order::ByPayment : InvoiceSelection::Order::ByNumber;
  return true;
}

void prt10a::stampa() {
  WorkingState& ws = ctx_.ws();
  // Stored before the selection is read, so these two change even if a bad date then stops the
  // run. The A4 run does not set them.
  ws.nrdal = int32_t(firstNumber());
  ws.nral = int32_t(lastNumber());
  printSelection(invoiceReprintContinuousLayout(), 1);
}

void prt10a::stampa2() {
  WorkingState& ws = ctx_.ws();
  // Clamped as a 64-bit value before narrowing, so a huge entry cannot wrap: 0 gives 1 copy and
  // 1500 gives 999.
  ws.ncopie = int(std::clamp<int64_t>(typedNumber(copiew), 1, 999));
  printSelection(invoiceReprintSheetLayout(), ws.ncopie);
}

void prt10a::printSelection(const DocumentLayout& layout, int copies) {
  InvoiceSelection selection;
  // The one exit that leaves the form open, so the date can be corrected.
  if (!readSelection(&selection)) return;
  db::Database* data = ctx_.dataDb();
  // The key carries number 0 at both ends because the invoices come from run.selection, set below,
  // and not from a number range.
  DocumentRun run = invoiceRun(ctx_, {selection.company, selection.year, 0, QString()}, 0, layout, {true, false, copies});
  run.empty = EmptyDocument::Prints;
  if (data) run.selection = selectedInvoices(*data, selection);
  if (const int32_t term = paymentTerm_; term != 0 && data) {
    const QString text = prt10a_form::paymentTermText(*data, term);
    // The run's own step is copied out before it is replaced, so the new one calls the old and not
    // itself. It runs first and the term's text is set after it, so nothing the old step does can
    // overwrite the chosen term. The text is looked up once and held by value for all the
    // invoices.
    const auto vat = run.figures;
    run.figures = [vat, text](PrintedDocument& doc) {
      vat(doc);
      doc.terms.set(QLatin1String(kPrintedTermsFields[0]), text);
    };
  }
  toPrinter(ctx_, run, chosenPrinter());
  // The result is not checked: unlike the other range forms, this one closes even after a run that
  // reports false.
  runWithProgress(ctx_, this, run);
  close();
}

}  // namespace orva::print
