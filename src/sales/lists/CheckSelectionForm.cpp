/*
 * Builds and runs the selection for a document check. The base form owns the number, date and type
 * boxes, and elabora() turns them into a DocumentCheckFilter, lets the derived form add its own
 * bounds through addToFilter(), runs the check and opens the list form named at construction. The
 * derived constructors hang their frames in the layout the base leaves open, and their onLoad()
 * calls the base's first. Choices are also written to the shared WorkingState, so the order of
 * those writes matters: elabora() blanks the customer there before addToFilter() may set it again.
 */
#include "sales/lists/CheckSelectionForm.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "documentforms/ListFormParts.h"
#include "master/carriers/CarrierStore.h"
#include "master/customers/CustomerRecord.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/RunningBar.h"
#include "sales/SalesMessages.h"
#include "sales/lists/CheckListForm.h"

namespace orva::sales {

namespace check_selection {

// Both roles are set because, depending on the widget style, a combo box is drawn from Base or
// from Button.
void paintPicked(QComboBox* combo) {
  QPalette picked = combo->palette();
  picked.setColor(QPalette::Base, Form::lightGreen());
  picked.setColor(QPalette::Button, Form::lightGreen());
  combo->setPalette(picked);
}
}  // namespace check_selection

CheckSelectionForm::CheckSelectionForm(Context& ctx, const QString& name, const QString& listForm)
    : Form(ctx, name), ctx_(ctx), list_(listForm) {
  // A run over the documents its boxes choose: what is typed is no record
  // to keep, and leaving asks nothing.
  writesNoBoxes();
  tabInScreenOrder();
  setWindowTitle(QStringLiteral("Controllo Documenti"));
  numdaw = make<QLineEdit>(QStringLiteral("numdaw"));
  numaaw = make<QLineEdit>(QStringLiteral("numaaw"));
  data1w = make<QLineEdit>(QStringLiteral("data1w"));
  data2w = make<QLineEdit>(QStringLiteral("data2w"));
  // Ten characters hold a date typed in full, such as 31/12/2024, and also the ten digits of the
  // largest int32_t, 2147483647.
  for (QLineEdit* box : {numdaw, numaaw, data1w, data2w}) box->setMaxLength(10);
  takeDates(data1w);
  takeDates(data2w);
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo1->setMinimumContentsLength(30);
  Command1 = commandButton(*this, "Command1", QStringLiteral("Visualizza"), QStringLiteral("Visualizza Listino"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Uscita"), QStringLiteral("Uscita programma"));
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  ProgressBar1->hide();

  QGroupBox* documents = documentRangeFrame(this, numdaw, numaaw, data1w, data2w, DBCombo1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  // While the bar is hidden it takes no room and the spacer after it keeps "Uscita" at the right
  // edge. Once shown, its stretch of 1 wins the free width over the spacer's 0.
  buttons->addWidget(ProgressBar1, 1);
  buttons->addStretch(0);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(documents);
  // Left empty here: the derived constructors run after this one and add their frames through
  // frames(), which puts them between the documents frame and the buttons.
  frames_ = new QVBoxLayout;
  layout->addLayout(frames_);
  layout->addStretch(1);
  layout->addLayout(buttons);

  setHighlightColours(lightGreen(), Qt::white);
  // Taken before any pick can paint the combo; chiaro() puts this palette back, so a later copy
  // could keep the green for good.
  comboRest_ = DBCombo1->palette();
  // Only the box the clerk is in shows the highlight: Enter in the last box
  // moves on to "Visualizza", and Tab or a click reach the buttons too.
  for (QPushButton* b : {Command1, Command2}) b->installEventFilter(this);
  // activated fires only for a pick by the user, not for setCurrentIndex(), so onLoad() has to
  // clear type_ and docsel itself.
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { typeChosen(row); });
  connect(Command1, &QPushButton::clicked, this, [this] { elabora(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void CheckSelectionForm::onLoad() {
  WorkingState& ws = ctx_.ws();
  DBCombo1->clear();
  if (db::Database* data = ctx_.dataDb())
    for (const app::DocumentTypeChoice& t : app::listDocumentTypes(*data)) DBCombo1->addItem(t.description, t.code);
  // Adding the first item to an empty combo makes it current. Without this reset the box would
  // show a type while type_ is empty and the check takes every type.
  DBCombo1->setCurrentIndex(-1);
  ws.docsel = "";
  type_.clear();
  numdaw->setText(QStringLiteral("0"));
  numaaw->setText(QStringLiteral("0"));
  ws.datini = 0;
  ws.datfin = 0;
  ws.dasel = " ";
  // The run ends by opening the list form, so the button is enabled only when the form registry
  // has one of that name.
  Command1->setEnabled(forms().has(list_));
  numdaw->setFocus();
}

// typeChosen() paints the combo through its own palette, so it is put back here by hand after the
// base has done its part.
void CheckSelectionForm::chiaro() {
  Form::chiaro();
  DBCombo1->setPalette(comboRest_);
}

// The event is only observed: it still goes to the base and on to the button, which takes the
// focus as usual.
bool CheckSelectionForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && (watched == Command1 || watched == Command2)) chiaro();
  return Form::eventFilter(watched, event);
}

// chiaro() must come before the painting, as it also restores the combo's rest palette and would
// wipe out the green. What is kept is the item's data, the type code, and not the description on
// show.
void CheckSelectionForm::typeChosen(int row) {
  chiaro();
  check_selection::paintPicked(DBCombo1);
  WorkingState& ws = ctx_.ws();
  type_ = DBCombo1->itemData(row).toString();
  ws.docsel = type_;
}

// Returns false on a date that cannot be read, without a data database, or when the run itself
// fails; in these cases no list is opened. Only run.ok is tested, not the number of rows, so a
// check that finds nothing still shows its list.
bool CheckSelectionForm::elabora() {
  WorkingState& ws = ctx_.ws();
  // Customer code and name are blanked before addToFilter(), which in FIL02 writes them again.
  // FIL05 has no customer, so there they stay blank for what follows.
  ws.clisel = 0;
  ws.dasel = "S";
  ws.dclisel = "";
  DocumentCheckFilter filter;
  int32_t days[2] = {0, 0};
  // The tuples hold pointers, so writing through day and bound fills days and filter although the
  // bindings are const. An empty box leaves its bound an invalid date and its day number 0.
  for (const auto& [box, day, bound] :
       {std::tuple{data1w, &days[0], &filter.from}, std::tuple{data2w, &days[1], &filter.to}}) {
    *bound = QDate();
    if (box->text().trimmed().isEmpty()) continue;
    const std::optional<QDate> date = typedDate(box);
    if (!date) {
      // The working state gets what was read so far: with a good first date and a bad second one,
      // datini holds the first day's number and datfin is 0.
      ws.datini = days[0];
      ws.datfin = days[1];
      messages().info(kMsgBadDate);
      box->setFocus();
      return false;
    }
    *bound = *date;
    *day = dayNumber(*date);
  }
  ws.datini = days[0];
  ws.datfin = days[1];
  filter.company = ws.codsoc;
  filter.numberFrom = leadingNumber(numdaw);
  filter.numberTo = leadingNumber(numaaw);
  filter.type = FixedText<13>(type_).trimmed();
  ws.nrdal = filter.numberFrom;
  ws.nral = filter.numberTo;
  // Called after the common bounds are set and before the run, so the derived form has the last
  // word on the filter.
  addToFilter(filter);
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  // The lambda captures data and filter by reference; both outlive it because run() hands back the
  // outcome before this method goes on.
  const RunOutcome run = RunningBar(ProgressBar1, nullptr).run(
      [&](const RunStepReport& progress) { return runDocumentCheck(*data, filter, progress); });
  if (!run.ok) return false;
  // A list still open from an earlier run shows the new rows, with this
  // run's period and route.
  forms().open<CheckListForm>(list_, CheckListOpening{filter.from, filter.to, routeName()});
  return true;
}

// FIL05 ---------------------------------------------------------------

FIL05::FIL05(Context& ctx) : CheckSelectionForm(ctx, QStringLiteral("FIL05"), QStringLiteral("fil03a")) {
  codtraw = make<QLineEdit>(QStringLiteral("codtraw"));
  codtraw->setMaximumWidth(90);
  destraw = displayBox(*this, "destraw", 35);
  auto* carrier = new QGroupBox(QStringLiteral("Selezione Trasportatore/Agente"), this);
  auto* l = new QHBoxLayout(carrier);
  l->addWidget(codtraw);
  l->addWidget(destraw, 1);
  frames()->addWidget(carrier);
  // destraw is left out because it only displays the name, so codtraw is the last stop.
  setEntryOrder({numdaw, numaaw, data1w, data2w, codtraw});
}

void FIL05::onLoad() {
  CheckSelectionForm::onLoad();
  codtraw->clear();
  destraw->clear();
}

// The name is rewritten on each call: a code of 0, a code not on file or no database blanks it, so
// the name of an earlier code cannot stay beside a new one.
void FIL05::showCarrier() {
  db::Database* data = ctx_.dataDb();
  const int32_t code = leadingNumber(codtraw);
  const auto carrier = data && code != 0 ? master::readCarrier(*data, code) : std::nullopt;
  destraw->setText(carrier ? carrier->dsctraspo : QString());
}

void FIL05::addToFilter(DocumentCheckFilter& filter) {
  // The carrier the form shows is the carrier the check selects.
  filter.carrier = leadingNumber(codtraw);
  // Overwrites whatever f3Pressed() or another form left in trasel, so the shared value matches
  // the code being checked.
  ctx_.ws().trasel = filter.carrier;
}

// codtraw ends the entry order, so Enter there looks up the name and moves the focus to
// "Visualizza" itself instead of leaving the step to the base.
bool FIL05::enterPressed(QWidget* field) {
  if (field == codtraw) {
    showCarrier();
    Command1->setFocus();
    return false;
  }
  return CheckSelectionForm::enterPressed(field);
}

// The code typed so far goes into trasel and into the opening, so the look-up starts from it.
// Other fields return false, as F3 has no look-up there.
bool FIL05::f3Pressed(QWidget* field) {
  if (field != codtraw) return false;
  WorkingState& ws = ctx_.ws();
  ws.trasel = leadingNumber(codtraw);
  openLookupFor(*this, ws, callerEntry::FIL05, QStringLiteral("tra04"), PartyLookupOpening{ws.trasel, QString()});
  return true;
}

// FIL02 ---------------------------------------------------------------

FIL02::FIL02(Context& ctx) : CheckSelectionForm(ctx, QStringLiteral("FIL02"), QStringLiteral("fil03")) {
  codcliw = make<QLineEdit>(QStringLiteral("codcliw"));
  codcliw->setMaximumWidth(90);
  descliw = make<QLineEdit>(QStringLiteral("descliw"));
  // The same 45 characters to which addToFilter() and f3Pressed() fit the name.
  descliw->setMaxLength(45);
  indirw = displayBox(*this, "indirw");
  capw = displayBox(*this, "capw");
  cittaw = displayBox(*this, "cittaw");
  prw = displayBox(*this, "prw");
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  DBCombo2->setMinimumContentsLength(30);
  auto* customer = new QGroupBox(QStringLiteral("Cliente"), this);
  {
    auto* g = new QGridLayout(customer);
    g->addWidget(new QLabel(QStringLiteral("Codice"), customer), 0, 0);
    g->addWidget(codcliw, 0, 1);
    g->addWidget(descliw, 0, 2, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Indirizzo"), customer), 1, 0);
    g->addWidget(indirw, 1, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Cap"), customer), 2, 0);
    g->addWidget(capw, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Città"), customer), 2, 2);
    g->addWidget(cittaw, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Prov."), customer), 2, 4);
    g->addWidget(prw, 2, 5);
    g->setColumnStretch(3, 1);
    capw->setMaximumWidth(90);
    prw->setMaximumWidth(50);
  }
  auto* agent = new QGroupBox(QStringLiteral("Giro/Agente"), this);
  (new QHBoxLayout(agent))->addWidget(DBCombo2, 1);
  frames()->addWidget(customer);
  frames()->addWidget(agent);
  setEntryOrder({numdaw, numaaw, data1w, data2w, codcliw});
  connect(DBCombo2, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { agentChosen(row); });
}

// The base's onLoad() runs first, then today's date goes into both boxes, so an untouched form
// checks a single day.
void FIL02::onLoad() {
  CheckSelectionForm::onLoad();
  WorkingState& ws = ctx_.ws();
  codcliw->clear();
  ws.clisel = 0;
  const QString today = formatDate(ctx_.clock().today());
  data1w->setText(today);
  data2w->setText(today);
  // No route chosen: every route's documents, whatever another form left.
  route_ = 0;
  routeName_.clear();
  ws.agesel = 0;
  DBCombo2->clear();
  // A blank first row carrying code 0 lets the clerk go back to no route after choosing one;
  // agentChosen() then gets 0 and clears the name.
  DBCombo2->addItem(QString(), 0);
  if (db::Database* data = ctx_.dataDb())
    for (auto rs = db::Recordset::query(*data, QStringLiteral("SELECT codage, dscagente FROM agenti ORDER BY dscagente"));
         !rs.eof(); rs.moveNext())
      DBCombo2->addItem(rs.text(QStringLiteral("dscagente")), qlonglong(rs.number(QStringLiteral("codage"))));
  DBCombo2->setCurrentIndex(0);
  // This form registers under the FIL01 entry, the same one f3Pressed() passes to the customer
  // look-up.
  registerCaller(ws, callerEntry::FIL01);
}

// The code is kept in route_ as well as in the working state, because other forms may change
// agesel and trasel while this one is open; addToFilter() reads route_ alone.
void FIL02::agentChosen(int row) {
  WorkingState& ws = ctx_.ws();
  route_ = int32_t(DBCombo2->itemData(row).toLongLong());
  routeName_ = route_ != 0 ? DBCombo2->itemText(row) : QString();
  // The route stays in hand for the forms that follow.
  ws.agesel = route_;
  ws.trasel = route_;
}

QString FIL02::routeName() const { return routeName_; }

// Without a database or with a code not on file it returns before touching a box, so the name and
// address stay as they were.
void FIL02::anagr() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  WorkingState& ws = ctx_.ws();
  const auto customer = master::readCustomer(*data, leadingNumber(codcliw));
  if (!customer) return;
  descliw->setText(customer->dsccliente);
  ws.dclisel = customer->dsccliente;
  indirw->setText(customer->indirizzo);
  capw->setText(customer->cap);
  cittaw->setText(customer->citta);
  prw->setText(customer->provincia);
}

void FIL02::addToFilter(DocumentCheckFilter& filter) {
  // The customer and route the form shows, whatever another window chose
  // since; they stay in hand for the forms the list opens.
  WorkingState& ws = ctx_.ws();
  filter.customer = leadingNumber(codcliw);
  filter.customerName = FixedText<45>(descliw->text()).shown();
  // The route is matched as the filter's carrier, the same field FIL05 fills from its carrier
  // code.
  filter.carrier = route_;
  ws.dclisel = descliw->text();
  ws.clisel = filter.customer;
}

// An empty code skips anagr(), so a name typed by hand in descliw is kept for a search by name.
// Either way the focus goes to "Visualizza".
bool FIL02::enterPressed(QWidget* field) {
  if (field == codcliw) {
    if (!codcliw->text().trimmed().isEmpty()) {
      ctx_.ws().clisel = leadingNumber(codcliw);
      anagr();
    }
    Command1->setFocus();
    return false;
  }
  return CheckSelectionForm::enterPressed(field);
}

// F3 works from two boxes: from the code box the look-up opens on the code with no name, from the
// name box on code 0 with up to 45 characters of the typed name.
bool FIL02::f3Pressed(QWidget* field) {
  if (field != codcliw && field != descliw) return false;
  WorkingState& ws = ctx_.ws();
  const PartyLookupOpening opening = field == codcliw ? PartyLookupOpening{leadingNumber(codcliw), QString()}
                                                       : PartyLookupOpening{0, descliw->text().left(45)};
  openLookupFor(*this, ws, callerEntry::FIL01, QStringLiteral("cli04"), opening);
  return true;
}

}  // namespace orva::sales
