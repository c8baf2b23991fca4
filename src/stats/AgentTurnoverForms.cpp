/*
 * Two pairs of windows, one for sales agents and one for suppliers' agents, choose an agent with
 * limits and then list that agent's documents with their sums. The selection form turns its boxes
 * into an AgentTurnoverSelection, closes, and has the form registry show the turnover form on it.
 * That form keeps the opening until its window is shown, then fills the grid and the sums from two
 * separate reads of the database. Closing it shows the selection form again. The base classes hold
 * the shared flow, while the four derived ones supply names, captions, the party look-up and the
 * way a picked document opens.
 */
#include "stats/AgentTurnoverForms.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "documentforms/DocumentPick.h"
#include "master/customers/CustomerRecord.h"
#include "master/lookup/CallerRegister.h"
#include "master/suppliers/SupplierCallers.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/QueryGrid.h"
#include "platform/forms/RegisterForm.h"
#include "print/ListingDocument.h"
#include "purchase/counterinvoices/ord11.h"
#include "print/layouts/AgentTurnoverLayouts.h"
#include "stats/AgentTurnoverMessages.h"
#include "stats/AgentTurnoverPrint.h"
#include "stats/PeriodBound.h"
#include "stats/StatsFormParts.h"
#include "stats/VanStockMessages.h"
#include "stats/StatsMessages.h"

namespace orva::stats {

// Named, not anonymous: the library is built in unity batches.
namespace agent_turnover_forms {

// A whole number typed in a box: its leading digits, 0 when there are none.
int32_t typedWhole(const QString& text) {
  // A fraction is rounded by llround, halves away from zero, so a parsed 12.5 gives 13. The range
  // is tested before the cast, because a larger number would otherwise turn into a different
  // int32_t: 9999999999 gives 0. In the number and party boxes that 0 means no limit, so
  // unreadable text there widens the selection instead of stopping it.
  const std::optional<double> n = parseNumber(text.trimmed());
  if (!n || *n > 2147483647.0 || *n < -2147483648.0) return 0;
  return int32_t(std::llround(*n));
}

}  // namespace agent_turnover_forms

using namespace agent_turnover_forms;

// ---- the selections ----------------------------------------------------------

AgentTurnoverSelectionForm::AgentTurnoverSelectionForm(Context& ctx, const QString& name, AgentSide side,
                                             const QString& caption)
    : Form(ctx, name), ctx_(ctx), side_(side) {
  // The side decides the object names of the party boxes here, and later the agent table, the
  // party record read and the turnover form opened.
  const bool sales = side == AgentSide::Sales;
  setWindowTitle(caption);
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo1->setFont(QFont(QStringLiteral("Courier New")));
  annow = make<QLineEdit>(QStringLiteral("annow"));
  numer1w = make<QLineEdit>(QStringLiteral("numer1w"));
  numer2w = make<QLineEdit>(QStringLiteral("numer2w"));
  data1w = make<QLineEdit>(QStringLiteral("data1w"));
  // A day and month alone belong to the year the form shows.
  takeDates(data1w, [this] { return year_; });
  data2w = make<QLineEdit>(QStringLiteral("data2w"));
  // The year is read through the lambda when a date is completed, not now: year_ is still 0 here
  // and gets its value in onLoad.
  takeDates(data2w, [this] { return year_; });
  // Ten characters hold a full dd/mm/yyyy date and also 2147483647, the largest number typedWhole
  // can return.
  for (QLineEdit* box : {annow, numer1w, numer2w, data1w, data2w}) box->setMaxLength(10);
  partyCode = make<QLineEdit>(sales ? QStringLiteral("codcliw") : QStringLiteral("codforw"));
  partyName = make<QLineEdit>(sales ? QStringLiteral("descliw") : QStringLiteral("desforw"));
  indirw = make<QLineEdit>(QStringLiteral("indirw"));
  capw = make<QLineEdit>(QStringLiteral("capw"));
  localiw = make<QLineEdit>(QStringLiteral("localiw"));
  for (QLineEdit* box : {partyName, indirw, capw, localiw}) box->setMaxLength(45);
  Command1 = commandButton(*this, "Command1", QStringLiteral("Elabora"));
  Command3 = pictureButton(*this, "Command3", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita Programma"),
                           QStringLiteral("Uscita"));

  auto* agentBox = new QHBoxLayout;
  agentBox->addWidget(new QLabel(QStringLiteral("Agente"), this));
  agentBox->addWidget(DBCombo1, 1);
  auto* numbers = new QGridLayout;
  numbers->addWidget(new QLabel(QStringLiteral("Anno"), this), 0, 0);
  numbers->addWidget(annow, 0, 1);
  numbers->addWidget(new QLabel(QStringLiteral("Dal Numero"), this), 1, 0);
  numbers->addWidget(numer1w, 1, 1);
  numbers->addWidget(new QLabel(QStringLiteral("Al Numero"), this), 1, 2);
  numbers->addWidget(numer2w, 1, 3);
  numbers->addWidget(new QLabel(QStringLiteral("Dalla Data"), this), 2, 0);
  numbers->addWidget(data1w, 2, 1);
  numbers->addWidget(new QLabel(QStringLiteral("Alla Data"), this), 2, 2);
  numbers->addWidget(data2w, 2, 3);
  auto* party = new QGridLayout;
  party->addWidget(partyCode, 0, 0);
  party->addWidget(partyName, 0, 1, 1, 2);
  party->addWidget(indirw, 1, 0, 1, 3);
  party->addWidget(capw, 2, 0);
  party->addWidget(localiw, 2, 1, 1, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(agentBox);
  layout->addWidget(statsFrame(this, QStringLiteral("Selezione Numeri e Date"), numbers));
  layout->addWidget(statsFrame(this, QStringLiteral("Selezione Cliente"), party));
  layout->addLayout(buttonRow({Command1}, Command3));
  // The address, post code and town boxes are left out of the entry order: anagr fills them, and
  // the selection does not read them.
  setEntryOrder({annow, numer1w, numer2w, data1w, data2w, partyCode, partyName});

  // The activated signal comes from a choice by the user, not from changes made in code, so
  // filling the list or clearing its index in onLoad does not choose an agent.
  connect(DBCombo1, &QComboBox::activated, this, [this](int row) { chooseAgent(row); });
  connect(Command1, &QPushButton::clicked, this, [this] { elabora(); });
  connect(Command3, &QPushButton::clicked, this, [this] { close(); });
}

// Brings the choice back to its start: the current year by the program's clock, no agent, and
// party code 0, which stands for all customers or suppliers. The derived forms call this first and
// then register themselves as callers.
void AgentTurnoverSelectionForm::onLoad() {
  year_ = ctx_.clock().today().year();
  annow->setText(QString::number(year_));
  partyCode->setText(QStringLiteral("0"));
  // The agent is forgotten together with the list, so elabora refuses to go on until a row is
  // chosen again.
  agent_ = 0;
  agentName_.clear();
  DBCombo1->clear();
  // Without a database the list stays empty, and elabora then stops at its test for a missing
  // agent.
  if (db::Database* data = ctx_.dataDb()) {
    const QString sql = side_ == AgentSide::Sales ? QStringLiteral("SELECT codage, dscagente FROM agenti")
                                                  : QStringLiteral("SELECT codage, dscagente FROM agentif");
    // The agent's code travels with the row as item data, and chooseAgent reads it from there, so
    // two agents of the same name stay distinct.
    for (auto rs = db::Recordset::query(*data, sql); !rs.eof(); rs.moveNext())
      DBCombo1->addItem(rs.text(QStringLiteral("dscagente")), qlonglong(rs.number(QStringLiteral("codage"))));
  }
  // A combo box makes the first item added to it current. Without this line it would show an agent
  // while agent_ is still 0.
  DBCombo1->setCurrentIndex(-1);
}

// Keeps the code and name of the row chosen and colours the box green to show that a choice was
// made. A negative row stands for no item and leaves the earlier choice alone.
void AgentTurnoverSelectionForm::chooseAgent(int row) {
  if (row < 0) return;
  DBCombo1->setStyleSheet(QStringLiteral("background: rgb(128,255,128)"));
  agent_ = int32_t(DBCombo1->itemData(row).toLongLong());
  // The name is cut or padded to exactly 35 characters: "Rossi" gets 30 blanks after it. The
  // turnover form and the print apply the same cut and padding, which leave a name of this width
  // unchanged.
  agentName_ = DBCombo1->itemText(row).left(35).leftJustified(35, u' ');
}

// Looks up the typed code among the customers or the suppliers, by side. The record is copied into
// four plain strings first, so one set of lines fills the boxes for both kinds.
void AgentTurnoverSelectionForm::anagr() {
  db::Database* data = ctx_.dataDb();
  const int32_t code = typedWhole(partyCode->text());
  // Code 0 means all parties, so there is no record to read and the boxes keep what they show.
  if (!data || code == 0) return;
  QString name, address, postCode, town;
  if (side_ == AgentSide::Sales) {
    const std::optional<master::CustomerRecord> c = master::readCustomer(*data, code);
    if (!c) return;
    name = c->dsccliente, address = c->indirizzo, postCode = c->cap, town = c->citta;
  } else {
    const std::optional<master::SupplierRecord> s = master::readSupplier(*data, code);
    if (!s) return;
    name = s->dscfornitore, address = s->indirizzo, postCode = s->cap, town = s->citta;
  }
  // The code is written back as the number that was read, so the box shows the same value that
  // elabora will take from it.
  partyCode->setText(QString::number(code));
  partyName->setText(name);
  indirw->setText(address);
  capw->setText(postCode);
  localiw->setText(town);
}

bool AgentTurnoverSelectionForm::enterPressed(QWidget* field) {
  // Enter in the code box fills the party's data and moves the focus here, without going through
  // the base form's handling. The focus moves on even when the code is unknown.
  if (field == partyCode) {
    anagr();
    partyName->setFocus();
    return false;
  }
  return Form::enterPressed(field);
}

// F3 opens the look-up from the two party boxes, by name from the name box and by code from the
// code box; elsewhere it reports the key as not handled.
bool AgentTurnoverSelectionForm::f3Pressed(QWidget* field) {
  if (field != partyCode && field != partyName) return false;
  openPartyLookup(field == partyName);
  return true;
}

// Checks the choice, builds the selection and hands over to the turnover form. The agent is tested
// first, then the two dates, and the first failure shows its message and leaves the form open with
// its boxes untouched.
void AgentTurnoverSelectionForm::elabora() {
  if (agent_ == 0) return messages().info(kMsgAgentTurnoverChooseAgent);
  const std::optional<int32_t> from = periodBound(*this, data1w);
  // An empty optional means the date could not be used. That differs from a bound of 0, which is
  // valid and leaves that end of the period open.
  if (!from) return messages().info(kMsgBadDate);
  const std::optional<int32_t> to = periodBound(*this, data2w);
  if (!to) return messages().info(kMsgBadDate);
  AgentTurnoverSelection s;
  s.side = side_;
  s.company = ctx_.ws().codsoc;
  s.year = int(typedWhole(annow->text()));
  s.agent = agent_;
  s.from = *from;
  s.to = *to;
  s.firstNumber = typedWhole(numer1w->text());
  s.lastNumber = typedWhole(numer2w->text());
  // The party limit comes from the code box alone. A name typed without a code limits nothing, and
  // a code that anagr did not find is still applied.
  s.party = typedWhole(partyCode->text());
  // The commission forms and the look-ups read the agent from here.
  WorkingState& ws = ctx_.ws();
  ws.agesel = agent_;
  const QString result = side_ == AgentSide::Sales ? QStringLiteral("age01") : QStringLiteral("age01f");
  // The opening, the result form's name and the registry are all taken before close(), so nothing
  // has to be read from this form once it is closed.
  const AgentTurnoverOpening opening{s, agentName_};
  FormRegistry& registry = forms();
  close();
  registry.show<AgentTurnoverForm>(result, opening);
}

age03::age03(Context& ctx)
    : AgentTurnoverSelectionForm(ctx, QStringLiteral("age03"), AgentSide::Sales, QStringLiteral("Fatturato Agenti")) {}

// The base load comes first; then the form registers under the same caller entry that
// openPartyLookup passes on, and the customer selection in the working state is set to 0.
void age03::onLoad() {
  AgentTurnoverSelectionForm::onLoad();
  WorkingState& ws = ctx_.ws();
  registerCaller(ws, callerEntry::age03);
  ws.clisel = 0;
}

// The look-up starts from one key, never both: the name with code 0, or the code with an empty
// name.
void age03::openPartyLookup(bool byName) {
  openLookupFor(*this, ctx_.ws(), callerEntry::age03, QStringLiteral("cli04"),
                byName ? PartyLookupOpening{0, partyName->text()} : PartyLookupOpening{typedWhole(partyCode->text()), QString()});
}

age03f::age03f(Context& ctx)
    : AgentTurnoverSelectionForm(ctx, QStringLiteral("age03f"), AgentSide::Supplier,
                            QStringLiteral("Fatturato Agenti Fornitori")) {}

void age03f::onLoad() {
  AgentTurnoverSelectionForm::onLoad();
  registerCaller(ctx_.ws(), supplierCallerEntry::age03f);
}

void age03f::openPartyLookup(bool byName) {
  openLookupFor(*this, ctx_.ws(), supplierCallerEntry::age03f, QStringLiteral("for04"),
                byName ? PartyLookupOpening{0, partyName->text()}
                       : PartyLookupOpening{typedWhole(partyCode->text()), QString()});
}

// ---- the turnover ------------------------------------------------------------

AgentTurnoverForm::AgentTurnoverForm(Context& ctx, const QString& name, AgentSide side, const QString& caption,
                           const QString& selectionForm)
    : Form(ctx, name), ctx_(ctx), side_(side), selectionForm_(selectionForm) {
  setWindowTitle(caption);
  auto* agentLabel = new QLabel(QStringLiteral("Agente"), this);
  Label5 = make<QLabel>(QStringLiteral("Label5"));
  Label5->setFont(QFont(QStringLiteral("Courier New")));
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  // A view does not take ownership of its model, so the form is made its parent and deletes it.
  rows_ = new GridModel(this);
  rows_->setObjectName(QStringLiteral("Data1"));
  flex1->setModel(rows_);
  setUpGrid(*flex1);
  rows_->setNumberText(plainNumber);
  // The document and supplier-invoice dates as dd/mm/yyyy, not as stored.
  rows_->setDateColumns({QStringLiteral("Data"), QStringLiteral("DataCon")});
  timpw = displayBox(*this, "timpw");
  tivaw = displayBox(*this, "tivaw");
  totaw = displayBox(*this, "totaw");
  tcosw = displayBox(*this, "tcosw");
  margiw = displayBox(*this, "margiw");
  for (QLineEdit* box : {timpw, tivaw, totaw, tcosw, margiw}) box->setAlignment(Qt::AlignRight);
  Command2 = pictureButton(*this, "Command2", QStyle::SP_FileDialogDetailedView, QStringLiteral("Stampa Fattura"),
                           QStringLiteral("Stampa "));
  Command4 = pictureButton(*this, "Command4", QStyle::SP_FileDialogContentsView,
                           QStringLiteral("Visualizza o Modifica Ordine"), QStringLiteral("Gestione "));
  Command3 = pictureButton(*this, "Command3", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita Programma"),
                           QStringLiteral("Uscita"));
  arrangeBoxes(agentLabel);
  resize(900, 600);
  connect(Command2, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command4, &QPushButton::clicked, this, [this] {
    // With no current cell the row becomes -1, which openRow answers with its message. The button,
    // Enter and a double click all lead to openRow.
    const QModelIndex current = flex1->currentIndex();
    openRow(current.isValid() ? current.row() : -1);
  });
  connect(Command3, &QPushButton::clicked, this, [this] { close(); });
  connect(flex1, &QTableView::doubleClicked, this, [this](const QModelIndex& at) { openRow(at.row()); });
}

// Places widgets that already exist, so the constructor calls it after the boxes and buttons are
// made. The lambda puts a caption in row 0 and its box beneath it in row 1 of the same column.
void AgentTurnoverForm::arrangeBoxes(QLabel* agentLabel) {
  auto* band = new QHBoxLayout;
  band->addWidget(agentLabel);
  band->addWidget(Label5, 1);
  auto* totals = new QGridLayout;
  const auto place = [&](int col, const QString& caption, QLineEdit* box) {
    totals->addWidget(new QLabel(caption, this), 0, col);
    totals->addWidget(box, 1, col);
  };
  place(0, QStringLiteral(" Imponibile"), timpw);
  place(1, QStringLiteral(" Iva"), tivaw);
  place(2, QStringLiteral(" Totale"), totaw);
  place(3, QStringLiteral("Costo"), tcosw);
  place(4, QStringLiteral("% Margine"), margiw);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Command2);
  bottom->addWidget(Command4);
  bottom->addLayout(totals, 1);
  bottom->addWidget(Command3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(band);
  layout->addWidget(flex1, 1);
  layout->addLayout(bottom);
}

// Stores the opening without reading the database; showEvent runs it.
void AgentTurnoverForm::openOn(const AgentTurnoverOpening& opening) { waiting_ = opening; }

// The list is filled once its window is there: what it says about the
// selection stands over it.
void AgentTurnoverForm::showEvent(QShowEvent* event) {
  Form::showEvent(event);
  if (!waiting_) return;
  // The opening is copied out and cleared before the run. A later show event, such as the one on
  // restoring a minimised window, or one arriving while a message stands open, then finds nothing
  // waiting and does not list again.
  const AgentTurnoverOpening opening = *waiting_;
  waiting_.reset();
  run(opening.selection, opening.agentName);
}

void AgentTurnoverForm::run(const AgentTurnoverSelection& s, const QString& agentName) {
  selection_ = s;
  agentName_ = agentName;
  Label5->setText(QString::number(s.agent) + QStringLiteral("   ") + agentName.left(35).leftJustified(35, u' '));
  // The sums are emptied first, because the run can end early with no rows or with a sum out of
  // range, and figures of an earlier run must not stand under the new list.
  for (QLineEdit* box : {timpw, tivaw, totaw, tcosw, margiw}) box->clear();
  db::Database* data = ctx_.dataDb();
  const AgentTurnoverQuery q = agentTurnoverQuery(s);
  reloadGrid(*rows_, data, q.sql, q.params);
  vedo();
  // The grid was reloaded before this test, so the message appears over the list as it now stands.
  if (!data || rows_->rowCount() == 0) return messages().info(QString::fromUtf8(kStatsNothingForAgent));
  const AgentTurnoverTotals t = agentTurnoverTotals(*data, s);
  // The listed rows stay, but the five boxes remain empty: a sum beyond the range is not shown.
  if (!t.inRange) return messages().critical(kMsgAgentTurnoverOutOfRange);
  timpw->setText(agentTurnoverAmountText(t.taxable));
  tivaw->setText(agentTurnoverAmountText(t.vat));
  totaw->setText(formatNumber(t.total, QStringLiteral("###,##0.00")));
  tcosw->setText(agentTurnoverAmountText(t.cost));
  margiw->setText(agentTurnoverMarginText(t));
  selectFirstRow(*flex1);
}

void AgentTurnoverForm::vedo() { setGridWidths(*flex1, 250, {1000, 800, 2000, 2500}); }

void AgentTurnoverForm::stampa() {
  // Printed at once, on the current printer: these lists ask nothing first.
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The taxable sum and the margin go to print as the boxes hold them from the last run, whereas
  // the rows and their commissions are read from the database again.
  const AgentTurnoverPrint p =
      agentTurnoverPrint(*data, selection_, agentName_, timpw->text(), margiw->text(), ctx_.clock().now());
  // The commissions have a range test of their own, so the print can be refused even when the sums
  // on the screen were in range.
  if (!p.inRange) return messages().critical(kMsgAgentTurnoverOutOfRange);
  print::printListing(ctx_,
                      side_ == AgentSide::Sales ? print::agentTurnoverLayout() : print::supplierAgentTurnoverLayout(),
                      p.document);
}

void AgentTurnoverForm::openRow(int row) {
  // The bounds are tested before openDocument, which therefore gets only an existing row. A
  // missing row and a row that names no document end in the same message.
  if (row < 0 || row >= rows_->rowCount() || !openDocument(row))
    messages().show({kMsgNoInvoiceChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
}

bool AgentTurnoverForm::enterPressed(QWidget* field) {
  // Enter in the grid opens the current document and is kept from the base form's handling.
  if (field == flex1) {
    const QModelIndex current = flex1->currentIndex();
    openRow(current.isValid() ? current.row() : -1);
    return false;
  }
  return Form::enterPressed(field);
}

bool AgentTurnoverForm::escapePressed(QWidget* field) {
  // Escape closes the form just from the grid; close() then leads to queryClose, which shows the
  // selection again.
  if (field != flex1) return false;
  close();
  return true;
}

bool AgentTurnoverForm::queryClose() {
  // However it is closed, the selection comes back, loaded afresh.
  forms().show(selectionForm_);
  return true;
}

age01::age01(Context& ctx)
    : AgentTurnoverForm(ctx, QStringLiteral("age01"), AgentSide::Sales, QStringLiteral("Fatturato Agenti"),
                   QStringLiteral("age03")) {}

// Gathers the document's type, year, number, series and date from the grid row and lets the shared
// opening routine find its entry form.
bool age01::openDocument(int row) {
  GridModel& g = rows();
  PickedDocument doc;
  doc.type = gridValue(g, row, QStringLiteral("Tipo")).toString();
  doc.year = gridValue(g, row, QStringLiteral("anno")).toInt();
  doc.number = int32_t(gridValue(g, row, QStringLiteral("Numero")).toLongLong());
  doc.series = gridValue(g, row, QStringLiteral("codtipdoc")).toString();
  doc.date = gridValue(g, row, QStringLiteral("Data")).toDate();
  const PickResult r = openPickedDocument(ctx_, doc);
  if (r == PickResult::NotChosen) return false;
  // A missing document gets its own message, and true is still returned: the row did name a
  // document, so openRow must not add that none was chosen.
  if (r == PickResult::Missing) messages().info(documents::kMsgPickedDocumentMissing);
  return true;
}

age01f::age01f(Context& ctx)
    : AgentTurnoverForm(ctx, QStringLiteral("age01f"), AgentSide::Supplier, QStringLiteral("Fatturato Agenti Fornitori"),
                   QStringLiteral("age03f")) {}

bool age01f::openDocument(int row) {
  GridModel& g = rows();
  const int32_t number = int32_t(gridValue(g, row, QStringLiteral("Numero")).toLongLong());
  const int year = gridValue(g, row, QStringLiteral("anno")).toInt();
  // A number or year of 0 names no document. Returning false leaves the message to openRow.
  if (number == 0 || year == 0) return false;
  const QString type = gridValue(g, row, QStringLiteral("Tipo")).toString();
  // The registry is asked before the form is shown. The result tells whether the row named a
  // document, so it is true even when "ord11" is not registered.
  if (forms().has(QStringLiteral("ord11")))
    forms().show<purchase::ord11>(QStringLiteral("ord11"),
                                  purchase::counterInvoiceOfType(ctx_.dataDb(), ctx_.ws().codsoc, year, number, type));
  return true;
}

// The names are what ties the forms together: elabora opens "age01" or "age01f" by name, and
// queryClose shows "age03" or "age03f" again. A name changed here must change there too.
void registerAgentTurnoverForms(Context& ctx) {
  registerForm<age03>(ctx, "age03");
  registerForm<age03f>(ctx, "age03f");
  registerForm<age01>(ctx, "age01");
  registerForm<age01f>(ctx, "age01f");
}

}  // namespace orva::stats
