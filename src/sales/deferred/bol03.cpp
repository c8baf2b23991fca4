/*
 * Runs the window from which delivery notes are checked and turned into deferred invoices. onLoad
 * fills the boxes from the last stored selection and the WorkingState; Enter and F3 look up
 * customer and site. Both runs validate the boxes, build a DeferredSelection and call a worker
 * under a RunningBar while setRunning locks the inputs: creaFatture goes through runRequest,
 * controllo makes its own checks. Results go back into the WorkingState for the forms that follow,
 * and showRunEnd keeps the range of invoices made for stampaFatture. Both runs refuse a customer
 * or site code other than 0 whose name box is empty.
 */
#include "sales/deferred/bol03.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <limits>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "app/company/WorkingYearCounter.h"
#include "app/forms/RangePrintOpening.h"
#include "documents/Numbering.h"
#include "master/customers/CustomerRecord.h"
#include "master/lookup/CallerRegister.h"
#include "master/sites/SiteStore.h"
#include "documentforms/DocumentFormParts.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/RunningBar.h"
#include "platform/types/Val.h"
#include "sales/deferred/DeferredMessages.h"
#include "sales/deferred/DeferredParameters.h"
#include "sales/deferred/DeferredPrintForm.h"
#include "sales/deferred/NoteCheck.h"
#include "sales/deferred/bol07.h"

namespace orva::sales {

namespace bol03_detail {

// The whole number a box begins with; 0 when it begins with none or holds
// more than a code can.
int32_t boxNumber(const QLineEdit* box) {
  // The range is tested on the double because converting one outside int32_t is undefined;
  // 3000000000 therefore gives 0 and not an arbitrary number.
  const double value = val(box->text());
  return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()
             ? int32_t(value)
             : 0;
}

QRadioButton* option(Form& form, const char* name, const QString& caption) {
  auto* b = form.make<QRadioButton>(QString::fromLatin1(name));
  b->setText(caption);
  return b;
}

}  // namespace bol03_detail

using bol03_detail::boxNumber;

bol03::bol03(Context& ctx) : Form(ctx, QStringLiteral("bol03")), ctx_(ctx) {
  // A run over what its boxes choose: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  using bol03_detail::option;
  Label1 = titleLabel(*this, QStringLiteral("Label1"), QStringLiteral("Fatturazione Differita"));
  detta = option(*this, "detta", QStringLiteral("Dettagliata (DDT per DDT)"));
  sinte = option(*this, "sinte", QStringLiteral("Sintetica"));
  tut = option(*this, "tut", QStringLiteral("Tutti"));
  sin = option(*this, "sin", QStringLiteral("Singolo"));
  ord1 = option(*this, "ord1", QStringLiteral("Per numero bolla"));
  ord2 = option(*this, "ord2", QStringLiteral("Per Cliente/Sede/Nr.bolla"));
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  DBCombo2->setMinimumContentsLength(28);
  Label4 = make<QLabel>(QStringLiteral("Label4"));
  Label4->setText(QStringLiteral("Tipo documento"));
  data1w = make<QLineEdit>(QStringLiteral("data1w"));
  data2w = make<QLineEdit>(QStringLiteral("data2w"));
  codcliw = make<QLineEdit>(QStringLiteral("codcliw"));
  descliw = make<QLineEdit>(QStringLiteral("descliw"));
  descliw->setMaxLength(45);
  codsedw = make<QLineEdit>(QStringLiteral("codsedw"));
  desedew = make<QLineEdit>(QStringLiteral("desedew"));
  desedew->setMaxLength(45);
  datafaw = make<QLineEdit>(QStringLiteral("datafaw"));
  annofaw = make<QLineEdit>(QStringLiteral("annofaw"));
  numfaw = make<QLineEdit>(QStringLiteral("numfaw"));
  for (QLineEdit* box : {data1w, data2w, datafaw}) {
    takeDates(box);
    box->setMaximumWidth(110);
  }
  for (QLineEdit* box : {codcliw, codsedw, annofaw, numfaw}) box->setMaximumWidth(90);
  Command1 = commandButton(*this, "Command1", QStringLiteral("Crea Fatture"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Controllo"), QStringLiteral("Visualizza dati selezionati"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Stampa Fatture"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  Command7 = commandButton(*this, "Command7", QStringLiteral("Annulla"),
                           QStringLiteral("Interrompe l'elaborazione senza modificare nulla"));
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  ProgressBar1->setFormat(QStringLiteral("%v / %m"));
  Label10 = make<QLabel>(QStringLiteral("Label10"));
  Label10->setText(kStatusDeferredWaiting);
  Label12 = make<QLabel>(QStringLiteral("Label12"));

  // Radio buttons exclude one another among children of the same parent. Adding each pair to the
  // layout of its own group box reparents it there, which keeps the three choices (kind,
  // documents, order) independent; with one common parent only one of the six could be on.
  auto* kind = new QGroupBox(QStringLiteral("Tipo creazione fattura"), this);
  {
    auto* g = new QVBoxLayout(kind);
    g->addWidget(detta);
    g->addWidget(sinte);
  }
  auto* documents = new QGroupBox(QStringLiteral("Selezione Documenti"), this);
  {
    auto* g = new QGridLayout(documents);
    g->addWidget(tut, 0, 0);
    g->addWidget(sin, 0, 1);
    g->addWidget(Label4, 1, 0);
    g->addWidget(DBCombo2, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Dalla Data "), documents), 2, 0);
    g->addWidget(data1w, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Alla Data "), documents), 2, 2);
    g->addWidget(data2w, 2, 3);
    g->setColumnStretch(3, 1);
  }
  auto* order = new QGroupBox(QStringLiteral("Ordinamento"), this);
  {
    auto* g = new QVBoxLayout(order);
    g->addWidget(ord1);
    g->addWidget(ord2);
  }
  auto* choices = new QGroupBox(QStringLiteral("Selezioni"), this);
  {
    auto* g = new QGridLayout(choices);
    g->addWidget(new QLabel(QStringLiteral("Cliente"), choices), 0, 0);
    g->addWidget(codcliw, 0, 1);
    g->addWidget(descliw, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Sede"), choices), 1, 0);
    g->addWidget(codsedw, 1, 1);
    g->addWidget(desedew, 1, 2);
    g->setColumnStretch(2, 1);
  }
  auto* invoice = new QGroupBox(QStringLiteral("Dati fattura"), this);
  {
    auto* g = new QGridLayout(invoice);
    g->addWidget(new QLabel(QStringLiteral("Data"), invoice), 0, 0);
    g->addWidget(datafaw, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Anno"), invoice), 0, 2);
    g->addWidget(annofaw, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Primo Numero"), invoice), 0, 4);
    g->addWidget(numfaw, 0, 5);
    g->setColumnStretch(6, 1);
  }
  auto* top = new QHBoxLayout;
  top->addWidget(kind);
  top->addWidget(order);
  top->addStretch(1);
  auto* status = new QHBoxLayout;
  status->addWidget(Label10);
  status->addWidget(ProgressBar1, 1);
  status->addWidget(Command7);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(top);
  layout->addWidget(documents);
  layout->addWidget(choices);
  layout->addWidget(invoice);
  layout->addLayout(status);
  layout->addWidget(Label12);
  layout->addLayout(buttonRow({Command1, Command2, Command3}, Command6));

  // The boxes light up yellow and go back to the window's own colour.
  setHighlightColours(yellow(), QApplication::palette().color(QPalette::Base));
  setEntryOrder({data1w, data2w, codcliw, descliw, codsedw, desedew, datafaw, annofaw, numfaw});

  // `activated` fires for a choice by the user and not for setCurrentIndex, so onLoad, which
  // selects a row in code, has to take the series itself.
  connect(DBCombo2, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { typeChosen(row); });
  // The type box is only hidden for "Tutti" and keeps its row. The runs therefore look at `sin`
  // before they use the note series.
  connect(sin, &QRadioButton::toggled, this, [this](bool on) {
    DBCombo2->setVisible(on);
    Label4->setVisible(on);
  });
  connect(Command1, &QPushButton::clicked, this, [this] { creaFatture(); });
  connect(Command2, &QPushButton::clicked, this, [this] { controllo(); });
  connect(Command3, &QPushButton::clicked, this, [this] { stampaFatture(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

bol03::~bol03() = default;

// The order matters here: the document type must be set before its series is read, the series
// before the first number is proposed, and the code boxes must be filled before anagr looks up
// their names.
void bol03::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.docsel = app::doccode::kFattDiff;
  sin->setChecked(true);
  // A working year of 0 means none is set yet; the box then shows the current year.
  annofaw->setText(QString::number(ws.annolav != 0 ? ws.annolav : ctx_.clock().today().year()));
  ord1->setChecked(true);
  detta->setChecked(true);
  Label10->hide();
  Label12->hide();
  Command7->hide();
  db::Database* data = ctx_.dataDb();
  if (data) {
    for (const app::DocumentTypeChoice& t : app::listDocumentTypes(*data, {app::docfamily::kDeliveryNotes}))
      DBCombo2->addItem(t.description, t.code);
    // Invoices are numbered in the series of the deferred invoice type. If the type cannot be read
    // or has no series, nothing is taken here, and runRequest refuses to run while the series is
    // empty.
    if (const auto type = app::readDocumentType(*data, ws.docsel.trimmed()); type && type->series.isValid())
      invoiceSeries_ = FixedText<2>(type->series.toString()).trimmed();
  }
  // Adding the first item to an empty combo box makes it current. Going back to -1 leaves the text
  // empty, which is how both runs recognise that no type was chosen.
  DBCombo2->setCurrentIndex(-1);
  proposeFirstNumber();
  ws.datini = 0;
  ws.datfin = 0;
  Command3->hide();
  if (data) {
    if (const auto last = readLastDeferredSelection(*data)) {
      // A date stored as blanks around its two slashes is an empty one; the box is left empty
      // instead of showing the bare slashes.
      datafaw->setText(last->invoiceDate.trimmed() == QStringLiteral("/  /") ? QString() : last->invoiceDate);
      data1w->setText(last->from);
      data2w->setText(last->to);
      codcliw->setText(last->customer);
      codsedw->setText(last->site);
    }
    // A type left in the WorkingState is proposed again, but only if it can still be read and is
    // in the list; otherwise the box stays without a choice. The search ignores case.
    if (!ws.docbol.trimmed().isEmpty()) {
      const int row = DBCombo2->findData(ws.docbol.trimmed(), Qt::UserRole, Qt::MatchFixedString);
      if (const auto type = app::readDocumentType(*data, ws.docbol.trimmed()); type && row >= 0) {
        if (type->series.isValid()) takeNoteSeries(type->series.toString());
        DBCombo2->setCurrentIndex(row);
      }
    }
  }
  // The registers follow the restored boxes, and anagr then fills the names. Without the names the
  // runs would refuse a restored customer or site until it was entered again.
  ws.clisel = boxNumber(codcliw);
  ws.sedsel = boxNumber(codsedw);
  anagr();
  ws.selbol = " ";
  registerCaller(ws, callerEntry::bol03);
  ProgressBar1->hide();
  setWindowTitle(QStringLiteral("Fatturazione Differita ") + QString::number(ws.codsoc) + u' ' +
                 ws.dessoc.shown() + u' ' + QString::number(ws.annolav));
  data1w->setFocus();
}

// Gives no number both without a database and when the numbering proposes none; enterPressed tells
// the user in either case that the year is not open.
std::optional<int32_t> bol03::nextInvoiceNumber() const {
  db::Database* data = ctx_.dataDb();
  if (!data) return std::nullopt;
  return documents::Numbering(*data).proposeNext(app::workingYearCounter(ctx_.ws(), invoiceSeries_));
}

// Without a proposal the box keeps what it shows.
void bol03::proposeFirstNumber() {
  if (const auto next = nextInvoiceNumber()) numfaw->setText(QString::number(*next));
}

// Looks up the names for the codes already in the boxes. A code that is found is written back as a
// plain number, so "12 x" becomes "12"; one that is not found leaves its boxes as they are, unlike
// customerEntered, which clears the names first.
void bol03::anagr() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const int32_t code = boxNumber(codcliw);
  const int site = boxNumber(codsedw);
  if (const auto customer = master::readCustomer(*data, code)) {
    codcliw->setText(QString::number(code));
    descliw->setText(customer->dsccliente);
    ws.dclisel = customer->dsccliente;
  }
  if (const auto chosen = readSite(*data, code, site)) {
    desedew->setText(chosen->desede);
    codsedw->setText(QString::number(site));
  }
}

void bol03::typeChosen(int row) {
  WorkingState& ws = ctx_.ws();
  const QString code = DBCombo2->itemData(row).toString();
  // A row without data gives an empty code; the type and series chosen before then stay in force.
  if (code.isEmpty()) return;
  ws.docbol = code;
  if (db::Database* data = ctx_.dataDb())
    if (const auto type = app::readDocumentType(*data, code); type && type->series.isValid())
      takeNoteSeries(type->series.toString());
}

// Both names are cleared before the lookup, so a code that is not found leaves its name empty and
// is refused by the runs. The site box keeps its number, but with its name gone that number is
// refused too until siteEntered finds it for the new customer.
void bol03::customerEntered() {
  WorkingState& ws = ctx_.ws();
  if (codcliw->text().trimmed().isEmpty()) codcliw->setText(QStringLiteral("0"));
  ws.sedsel = 0;
  desedew->clear();
  descliw->clear();
  // showRunEnd hides this button after a run; entering a customer or a site offers it again.
  Command1->show();
  const int32_t code = boxNumber(codcliw);
  ws.clisel = code;
  db::Database* data = ctx_.dataDb();
  const auto customer = data && code != 0 ? master::readCustomer(*data, code) : std::nullopt;
  // Code 0, meaning every customer, ends here as well: there is no name to show and the focus is
  // not moved.
  if (!customer) return;
  descliw->setText(customer->dsccliente);
  descliw->setFocus();
}

void bol03::siteEntered() {
  WorkingState& ws = ctx_.ws();
  // The customer and site the form's boxes show.
  const int32_t customer = boxNumber(codcliw);
  // A site is read by customer and site number together, so without a customer its number says
  // nothing.
  if (customer == 0) {
    messages().info(kMsgDeferredCustomerFirst);
    return;
  }
  Command1->show();
  // A new site starts a new run: the print button and the closing messages of the previous run go,
  // and the first number is proposed afresh.
  Command3->hide();
  Label10->hide();
  Label12->hide();
  proposeFirstNumber();
  const int site = boxNumber(codsedw);
  ws.sedsel = site;
  if (db::Database* data = ctx_.dataDb()) {
    if (const auto chosen = readSite(*data, customer, site)) {
      desedew->setText(chosen->desede);
      codsedw->setText(QString::number(site));
    }
  }
  datafaw->setFocus();
}

// Enter leads from the first date through the second, customer, name and site to the invoice date
// and then to the create button; the year leads to the first number and that to the invoice date.
// The branches return false because they have dealt with the key themselves; fields not named here
// go to the base form.
bool bol03::enterPressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == annofaw) {
    // The year must be in the WorkingState before the number is asked for, since nextInvoiceNumber
    // takes its counter from there and not from the box.
    ws.annolav = boxNumber(annofaw);
    const auto next = nextInvoiceNumber();
    if (!next) {
      messages().info(documents::kMsgYearNotOpen);
      numfaw->setText(QStringLiteral("0"));
      return false;
    }
    numfaw->setText(QString::number(*next));
    numfaw->setFocus();
    return false;
  }
  if (field == numfaw) {
    datafaw->setFocus();
    return false;
  }
  if (field == datafaw) {
    Command1->setFocus();
    return false;
  }
  if (field == data2w) {
    codcliw->setFocus();
    return false;
  }
  if (field == codcliw) {
    customerEntered();
    return false;
  }
  if (field == descliw) {
    codsedw->setFocus();
    return false;
  }
  if (field == codsedw) {
    siteEntered();
    return false;
  }
  if (field == data1w) {
    data2w->setFocus();
    return false;
  }
  // Enter in the site name does nothing, and the base form is not asked.
  if (field == desedew) return false;
  return Form::enterPressed(field);
}

void bol03::openLookup(const QString& form) { openLookupFor(*this, ctx_.ws(), callerEntry::bol03, form); }

void bol03::openLookup(const QString& form, const PartyLookupOpening& opening) {
  openLookupFor(*this, ctx_.ws(), callerEntry::bol03, form, opening);
}

// True means the key was used, even if only a message came of it.
bool bol03::f3Pressed(QWidget* field) {
  if (field == codcliw || field == descliw) {
    // The lookup opens on what is already typed, both code and name, so a partial name can be
    // given to it.
    openLookup(QStringLiteral("cli04"), PartyLookupOpening{boxNumber(codcliw), descliw->text()});
    return true;
  }
  if (field == codsedw || field == desedew) {
    // Sites belong to a customer, so their lookup is opened only once a customer code is present.
    if (boxNumber(codcliw) == 0) messages().critical(kMsgNoCustomerChosen);
    else openLookup(QStringLiteral("sed03"));
    return true;
  }
  return false;
}

// ---- The runs -------------------------------------------------------------

void bol03::setRunning(bool running) {
  // creaFatture, controllo and queryClose test this flag, so it has to change together with the
  // state of the controls.
  running_ = running;
  // The search covers all descendants, including the controls inside the group boxes. Only
  // buttons, boxes, options and lists are locked; the cancel button is left out because it works
  // the other way round, and is usable only during a run.
  for (QWidget* w : findChildren<QWidget*>()) {
    if (w == Command7 || w == ProgressBar1 || w == Label10 || w == Label12 || qobject_cast<QLabel*>(w) ||
        w->isWindow())
      continue;
    if (qobject_cast<QPushButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QRadioButton*>(w) ||
        qobject_cast<QComboBox*>(w))
      w->setEnabled(!running);
  }
  Command7->setEnabled(running);
  Command7->setVisible(running);
  if (running) {
    // A range from 0 to 0 shows a busy bar without a percentage, as the number of steps is not
    // known yet.
    ProgressBar1->setRange(0, 0);
    Command7->setFocus();
  }
}

// Checks the boxes in turn and stops at the first one that fails. The message has been shown by
// then, so a caller that gets no request just returns. Besides building the request it updates the
// registers in the WorkingState, and the two dates are written there even if a later check fails.
std::optional<DeferredRunRequest> bol03::runRequest() {
  WorkingState& ws = ctx_.ws();
  const auto dateIn = [&](QLineEdit* box) { return typedDate(box); };
  const std::optional<QDate> from = dateIn(data1w);
  if (!from) {
    messages().info(kMsgBadDate);
    data1w->setFocus();
    return std::nullopt;
  }
  const std::optional<QDate> to = dateIn(data2w);
  if (!to) {
    messages().info(kMsgBadDate);
    data2w->setFocus();
    return std::nullopt;
  }
  ws.datini = dayNumber(*from);
  ws.datfin = dayNumber(*to);
  // The type is required only for a single one; with "Tutti" an empty list box is no obstacle.
  if (sin->isChecked() && DBCombo2->currentText().isEmpty()) {
    messages().critical(kMsgDeferredNoType);
    return std::nullopt;
  }
  const std::optional<QDate> invoiceDate = dateIn(datafaw);
  if (!invoiceDate) {
    messages().info(kMsgDeferredBadInvoiceDate);
    datafaw->setFocus();
    return std::nullopt;
  }
  // An empty code means 0, every customer or site. Writing it into the box shows the user what the
  // run will take.
  if (codcliw->text().trimmed().isEmpty()) codcliw->setText(QStringLiteral("0"));
  if (codsedw->text().trimmed().isEmpty()) codsedw->setText(QStringLiteral("0"));
  if (boxNumber(codcliw) != 0 && descliw->text().isEmpty()) {
    messages().info(kMsgDeferredCustomerMissing);
    return std::nullopt;
  }
  if (boxNumber(codsedw) != 0 && desedew->text().isEmpty()) {
    messages().info(kMsgDeferredSiteMissing);
    return std::nullopt;
  }
  if (invoiceSeries_.isEmpty()) {
    messages().critical(kMsgDeferredNoInvoiceSeries);
    return std::nullopt;
  }
  // The year, customer and site are the form's boxes; the registers
  // written from them are for the forms that follow the run.
  const int year = boxNumber(annofaw);
  const int32_t customer = boxNumber(codcliw);
  const int site = boxNumber(codsedw);
  ws.annolav = year;
  ws.clisel = customer;
  ws.sedsel = site;
  QString siteName;
  db::Database* data = ctx_.dataDb();
  // Without a customer the site name stays empty; otherwise it is cut to 45 characters and
  // trimmed.
  if (data && customer != 0)
    if (const auto chosen = readSite(*data, customer, site)) siteName = FixedText<45>(chosen->desede).trimmed();

  DeferredRunRequest r;
  r.selection.company = ws.codsoc;
  // An empty series selects every type, so the chosen series is passed on only while "Singolo" is
  // checked.
  r.selection.series = sin->isChecked() ? noteSeries_ : QString();
  r.selection.from = *from;
  r.selection.to = *to;
  r.selection.customer = customer;
  r.selection.site = site;
  r.selection.byCustomer = ord2->isChecked();
  r.kind = sinte->isChecked() ? DeferredKind::Synthetic : DeferredKind::Detailed;
  r.invoiceDate = *invoiceDate;
  r.year = year;
  // Read from the box and not from the numbering, because the user may have changed the proposed
  // number.
  r.firstNumber = boxNumber(numfaw);
  r.series = invoiceSeries_;
  r.documentType = app::doccode::kFattDiff;
  r.site = site;
  r.siteName = siteName;
  r.stampDutyCode = ws.ivabolli.text();
  return r;
}

// Tests the customer's master data first, then the boxes through runRequest, and only then starts
// the run. The master data is tested here only if one customer is chosen; with code 0 the run
// begins without these tests.
void bol03::creaFatture() {
  if (running_) return;
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  ws.docsel = app::doccode::kFattDiff;
  ws.dclisel = "";
  const int32_t code = boxNumber(codcliw);
  ws.clisel = code;
  if (code != 0) {
    if (const auto customer = master::readCustomer(*data, code)) {
      // The name is refreshed before runRequest looks at it, so a customer that can be read does
      // not fail there for an empty name box.
      descliw->setText(customer->dsccliente);
      // The order of the entries is the order in which the gaps are reported, one at a time.
      // Either tax number is enough: with `piva` blank and `codfis` filled the third test passes,
      // and it fails only when both are blank.
      const QList<std::pair<bool, QString>> tests{
          {customer->dsccliente.trimmed().isEmpty(), kMsgDeferredNoName},
          {customer->indirizzo.trimmed().isEmpty(), kMsgDeferredNoAddress},
          {customer->piva.trimmed().isEmpty() && customer->codfis.trimmed().isEmpty(), kMsgDeferredNoTaxNumbers},
          {customer->citta.trimmed().isEmpty(), kMsgDeferredNoTown},
          {customer->cap.trimmed().isEmpty(), kMsgDeferredNoPostCode},
      };
      for (const auto& [missing, message] : tests) {
        if (missing) {
          messages().critical(message);
          return;
        }
      }
    }
  }
  const std::optional<DeferredRunRequest> request = runRequest();
  if (!request) return;
  Label12->hide();
  Label10->setText(kStatusDeferredChecking);
  Label10->show();
  setRunning(true);
  // The worker refers to the request and the database by reference; both outlive it, because run
  // returns only with the result.
  const DeferredRunResult result = RunningBar(ProgressBar1, Command7, Label10).run(
      [&](const RunStepReport& progress) { return runDeferredInvoicing(*data, *request, progress); });
  // The controls must be released before showRunEnd: this call enables every button, and would
  // undo the disabling of the print button if it came after.
  setRunning(false);
  showRunEnd(*request, result);
}

void bol03::showRunEnd(const DeferredRunRequest& request, const DeferredRunResult& result) {
  WorkingState& ws = ctx_.ws();
  // The last note is registered even when the run was refused, provided the run got as far as one.
  if (!result.lastNoteSeries.isEmpty()) {
    ws.annodoc = result.lastNoteYear;
    takeNoteSeries(result.lastNoteSeries);
  }
  if (!result.written()) {
    Label10->hide();
    using Outcome = DeferredRunResult::Outcome;
    // Zero prices and a cancelled run are passed on as notices, the other outcomes as plain
    // refusals. The create button stays visible, so the run can be repeated once the cause is
    // removed.
    const bool notice = result.outcome == Outcome::ZeroPrices || result.outcome == Outcome::Cancelled;
    sayRefusal(*this, ctx_.dataDb(), {deferredRunRefusal(result), notice, {}});
    return;
  }
  ws.nrdal = result.firstNumber;
  ws.nral = result.lastNumber;
  // stampaFatture prints exactly this range. A refused run returns above and leaves the range of
  // an earlier one in place.
  firstMade_ = {request.selection.company, request.year, result.firstNumber, request.series};
  lastMade_ = result.lastNumber;
  // The numbers are taken: the box offers the next one.
  proposeFirstNumber();
  // Hidden so that the same selection is not run again at once; entering a customer or site brings
  // it back.
  Command1->hide();
  Command3->show();
  const QString print = printForm();
  // The layout may have no print form, or one that is not registered; the button is then shown but
  // cannot be pressed.
  Command3->setEnabled(!print.isEmpty() && forms().has(print));
  Label10->setText(kStatusRunDone);
  Label10->show();
  Label12->setText(result.invoices == 0
                       ? QStringLiteral("Nessuna fattura creata.")
                       : QStringLiteral("Fatture create: %1, dal N° %2 al N° %3 (bolle fatturate: %4)")
                             .arg(result.invoices)
                             .arg(result.firstNumber)
                             .arg(result.lastNumber)
                             .arg(result.notes));
  Label12->show();
}

// Lists and judges the selected notes without making invoices, which is why neither the invoice
// date nor the invoice series is tested here.
void bol03::controllo() {
  if (running_) return;
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const std::optional<QDate> from = typedDate(data1w);
  if (data1w->text().trimmed().isEmpty() || !from) {
    messages().info(kMsgBadDate);
    return;
  }
  // The last date may be left empty. It then stays without a value and becomes 0 in the register
  // and a null date, no upper bound, in the selection; a date that is typed but unreadable is
  // refused.
  std::optional<QDate> to;
  if (!data2w->text().trimmed().isEmpty()) {
    to = typedDate(data2w);
    if (!to) {
      messages().info(kMsgBadDate);
      return;
    }
  }
  ws.datini = dayNumber(*from);
  ws.datfin = to ? dayNumber(*to) : 0;
  if (codcliw->text().trimmed().isEmpty()) codcliw->setText(QStringLiteral("0"));
  if (codsedw->text().trimmed().isEmpty()) codsedw->setText(QStringLiteral("0"));
  if (boxNumber(codcliw) != 0 && descliw->text().isEmpty()) {
    messages().info(kMsgDeferredCustomerMissing);
    return;
  }
  if (boxNumber(codsedw) != 0 && desedew->text().isEmpty()) {
    messages().info(kMsgDeferredSiteMissing);
    return;
  }
  if (sin->isChecked() && DBCombo2->currentText().isEmpty()) {
    messages().critical(kMsgDeferredNoType);
    return;
  }
  // Takes the texts as they stand in the boxes, after empty codes have become "0". The check
  // stores them in its transaction, and onLoad puts them back the next time.
  const LastDeferredSelection typed{datafaw->text(), data1w->text(), data2w->text(), codcliw->text(),
                                    codsedw->text()};
  const int32_t customer = boxNumber(codcliw);
  const int site = boxNumber(codsedw);
  ws.sedsel = site;
  ws.clisel = customer;
  ws.dclisel = descliw->text();
  DeferredSelection selection;
  selection.company = ws.codsoc;
  selection.series = sin->isChecked() ? noteSeries_ : QString();
  selection.from = *from;
  selection.to = to.value_or(QDate());
  selection.customer = customer;
  selection.site = site;
  selection.byCustomer = ord2->isChecked();
  setRunning(true);
  const DeferredCheckResult result = RunningBar(ProgressBar1, Command7).run(
      [&](const RunStepReport& progress) { return fillDeferredCheckList(*data, selection, typed, progress); });
  setRunning(false);
  using Outcome = DeferredCheckResult::Outcome;
  // Only a finished list goes on to the code below; the other outcomes end with their message and
  // leave the year and series registers alone.
  switch (result.outcome) {
    case Outcome::NoNotes:
      messages().info(kMsgDeferredNoNotesToCheck);
      return;
    case Outcome::Cancelled:
      messages().info(kMsgDeferredCancelled);
      return;
    case Outcome::Failed:
      reportFailedWrite(WriteAction::Save, data, kMsgDeferredFailed);
      return;
    case Outcome::Listed:
      break;
  }
  ws.annolav = result.lastYear;
  takeNoteSeries(result.lastSeries);
  // The next due-date agenda opens on today's month again.
  ws.calsel = "0";
  // The list window gets the same dates and order as the check; a null second date stands for the
  // open end.
  if (forms().has(QStringLiteral("bol07")))
    forms().show<bol07>(QStringLiteral("bol07"), NoteCheckOpening{*from, to.value_or(QDate()), ord2->isChecked()});
}

QString bol03::printForm() const { return deferredInvoicePrintForm(ctx_.ws().prgfat.str()); }

// The print form of the layout opens on the invoices the run made.
void bol03::stampaFatture() {
  // The form name, the range and the registry are all fetched before close(), so nothing of this
  // form is needed once it has closed.
  const QString print = printForm();
  app::RangePrintOpening made = app::RangePrintOpening::range(firstMade_, lastMade_);
  made.type = app::doccode::kFattDiff;
  FormRegistry& registry = forms();
  close();
  if (!print.isEmpty() && registry.has(print)) registry.show<app::RangePrintTarget>(print, made);
}

// Refuses to close while a run is going on, since the worker still reports to this window's
// controls. The click reaches the cancel button because setRunning has enabled it; the window has
// to be closed again once the run has ended.
bool bol03::queryClose() {
  if (running_) {
    // Closing in the middle of a run stops it, as Cancel does.
    Command7->click();
    return false;
  }
  WorkingState& ws = ctx_.ws();
  // The customer and site chosen here are dropped on leaving, so that they do not carry over as a
  // selection into other forms.
  ws.sedsel = 0;
  ws.clisel = 0;
  ws.dclisel = "";
  return true;
}

}  // namespace orva::sales
