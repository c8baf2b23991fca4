/*
 * Lets the user choose an agent statistics run, carries it out and shows its rows with totals and
 * a print. sta07 turns its boxes into an AgentSelection and hands it to runAgentStats, which
 * refills the work tables. When the run is done, sta07 opens sta09 for all agents or sta08b for
 * one, passing agent, name, kind of rows and period in an AgentStatsOpening. The result forms take
 * no figures from sta07: they query the database again and read company and year from the shared
 * working state, so that state must be set before they open.
 */
#include "stats/AgentStatsForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "documents/AmountMessages.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/RunningBar.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/QueryGrid.h"
#include "platform/forms/RegisterForm.h"
#include "print/CurrentPrinter.h"
#include "print/ListingDocument.h"
#include "print/layouts/StatsLayouts.h"
#include "stats/AgentStats.h"
#include "stats/AgentStatsMessages.h"
#include "stats/AgentStatsView.h"
#include "stats/PeriodBound.h"
#include "stats/StatsFormParts.h"
#include "stats/StatsMessages.h"

namespace orva::stats {

// Named, not anonymous: the library is built in unity batches.
namespace agent_stats_forms {

QString agentFormText(const char* text) { return QString::fromUtf8(text); }

// The sold value is kept as the lines added up (to four decimals); the
// grid shows it to the cent, as its cost and margin are kept and as the
// total box shows the sum.
QString agentSoldCell(double value) { return plainNumber(Decimal::fromDouble(value).rounded(2).toCurrency()); }

// Call it after each reloadGrid, once the columns are there; a query without a Venduto column is
// left alone. Only the cell's text is rounded, so 12.3456 shows as 12.35. The total boxes do not
// depend on it, since agentTotals works from the database.
void showSoldToTheCent(GridModel& rows) {
  if (const int sold = rows.columnIndex(QStringLiteral("Venduto")); sold >= 0)
    rows.setColumnNumberText(sold, agentSoldCell);
}

// What both result forms show under their grid: the print button, the
// totals boxes two by two, the exit button.
struct AgentResultControls {
  QLineEdit *tcosw, *utilew, *totaw, *tmarw;
  QPushButton *print, *exit;
  // Has no parent when handed over: the form must add it to its own layout, which then takes
  // ownership of it.
  QHBoxLayout* row;
};

// The widgets become children of the form under fixed names, so a form can call this once. The
// form copies the pointers into its own members and places the row itself.
AgentResultControls agentResultControls(Form& form) {
  AgentResultControls c{};
  c.tcosw = displayBox(form, "tcosw");
  c.utilew = displayBox(form, "utilew");
  c.totaw = displayBox(form, "totaw");
  c.tmarw = displayBox(form, "tmarw");
  c.print = pictureButton(form, "Command2", QStyle::SP_FileDialogDetailedView, QStringLiteral("Stampa Fattura"),
                          QStringLiteral("Stampa "));
  c.exit = pictureButton(form, "Command3", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita Programma"),
                         QStringLiteral("Uscita"));
  auto* totals = new QGridLayout;
  // A caption and its box share one logical column, which takes two columns of the grid: col 1
  // puts the caption in grid column 2 and the box in 3.
  const auto place = [&](int row, int col, const QString& caption, QLineEdit* box) {
    totals->addWidget(new QLabel(caption, &form), row, col * 2);
    totals->addWidget(box, row, col * 2 + 1);
    box->setAlignment(Qt::AlignRight);
  };
  place(0, 0, QStringLiteral("Totale acquistato"), c.tcosw);
  place(0, 1, QStringLiteral("Utile"), c.utilew);
  place(1, 0, QStringLiteral(" Totale venduto"), c.totaw);
  place(1, 1, QStringLiteral(" Margine"), c.tmarw);
  c.row = new QHBoxLayout;
  c.row->addWidget(c.print);
  // The stretch of 1 gives the spare width to the totals, so the two buttons stay at the edges.
  c.row->addLayout(totals, 1);
  c.row->addWidget(c.exit);
  return c;
}

// The selection that opened a result is still in its run: it goes once
// that has returned.
void closeAgentSelectionLater(Form& result) {
  if (!result.forms().isOpen(QStringLiteral("sta07"))) return;
  // A zero timer fires when control is back in the event loop, after elabora has returned; closing
  // at once would take the form away under its own running method. With the result as context
  // object, Qt drops the call if the result is destroyed first, so the captured reference cannot
  // dangle.
  QTimer::singleShot(0, &result, [&result] { result.forms().close(QStringLiteral("sta07")); });
}

}  // namespace agent_stats_forms

using namespace agent_stats_forms;

// ---- sta07 -----------------------------------------------------------------

sta07::sta07(Context& ctx) : Form(ctx, QStringLiteral("sta07")), ctx_(ctx) {
  // A statistics run over what its boxes choose: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  setWindowTitle(QStringLiteral("Statistiche Agente"));
  labeltitolo = titleLabel(*this, QStringLiteral("labeltitolo"), QStringLiteral("Statistiche agente"));
  optage = make<QRadioButton>(QStringLiteral("optage"));
  optage->setText(QStringLiteral("Per un agente"));
  optgen = make<QRadioButton>(QStringLiteral("optgen"));
  optgen->setText(QStringLiteral("Per tutti gli agenti"));
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  data1w = make<QLineEdit>(QStringLiteral("data1w"));
  takeDates(data1w);
  data2w = make<QLineEdit>(QStringLiteral("data2w"));
  takeDates(data2w);
  Checkfat = make<QCheckBox>(QStringLiteral("Checkfat"));
  Checkfat->setText(QStringLiteral("Fatture"));
  Checkbol = make<QCheckBox>(QStringLiteral("Checkbol"));
  Checkbol->setText(QStringLiteral("Bolle"));
  Option2 = make<QRadioButton>(QStringLiteral("Option2"));
  Option2->setText(QStringLiteral("Per Clienti"));
  Option1 = make<QRadioButton>(QStringLiteral("Option1"));
  Option1->setText(QStringLiteral("Per Articoli"));
  Option3 = make<QRadioButton>(QStringLiteral("Option3"));
  Option3->setText(QStringLiteral("Ultimo costo"));
  Option4 = make<QRadioButton>(QStringLiteral("Option4"));
  Option4->setText(QStringLiteral("Costo M.P."));
  Command2 = commandButton(*this, "Command2", QStringLiteral(" Elabora"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
  stopw = commandButton(*this, "stopw", QStringLiteral("Interrompi"));
  Label3 = make<QLabel>(QStringLiteral("Label3"));
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  // Both arrangeBoxes and connectKeys use the widget pointers, so they come after the last widget
  // is made.
  arrangeBoxes();
  setEntryOrder({data1w, data2w});
  connectKeys();
}

// Qt makes radio buttons under one parent exclude each other. The pairs for agent, detail and cost
// therefore need separate frames: under a common parent, choosing "Ultimo costo" would clear "Per
// Clienti".
void sta07::arrangeBoxes() {
  auto* agent = new QVBoxLayout;
  agent->addWidget(optage);
  agent->addWidget(optgen);
  agent->addWidget(DBCombo1);
  QGridLayout* period = statsPeriodGrid(this, DBCombo2, data1w, data2w);
  auto* documents = new QVBoxLayout;
  documents->addWidget(Checkfat);
  documents->addWidget(Checkbol);
  auto* detail = new QVBoxLayout;
  detail->addWidget(Option2);
  detail->addWidget(Option1);
  auto* cost = new QVBoxLayout;
  cost->addWidget(Option3);
  cost->addWidget(Option4);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(labeltitolo);
  layout->addWidget(statsFrame(this, QStringLiteral("Selezionare l'Agente"), agent));
  layout->addWidget(statsFrame(this, QStringLiteral("Selezionare il periodo"), period));
  auto* middle = new QHBoxLayout;
  middle->addWidget(statsFrame(this, QStringLiteral("Movimenti"), documents));
  // Each pair of options in its own frame: a choice of its own.
  middle->addWidget(statsFrame(this, QStringLiteral("Dettaglio"), detail));
  middle->addWidget(statsFrame(this, QStringLiteral("Calcolo margine su"), cost));
  layout->addLayout(middle);
  layout->addWidget(Label3);
  layout->addWidget(ProgressBar1);
  layout->addLayout(buttonRow({Command2, stopw}, Command6));
}

void sta07::connectKeys() {
  // Only shows the list: agent_ keeps its value, which is kAllAgents until a name is picked, and
  // elabora refuses to run in that state.
  connect(optage, &QRadioButton::clicked, this, [this] { DBCombo1->show(); });
  connect(optgen, &QRadioButton::clicked, this, [this] {
    // The code goes back to 700 but the list keeps its row. After a return to "Per un agente" the
    // name must be picked again; `activated` is emitted even for the row already current, so
    // picking the same name is enough.
    ctx_.ws().agesel = agent_ = kAllAgents;
    DBCombo1->hide();
  });
  connect(DBCombo1, &QComboBox::activated, this, [this](int row) { chooseAgent(row); });
  connect(DBCombo2, &QComboBox::activated, this, [this](int row) { chooseYear(row); });
  connect(Command2, &QPushButton::clicked, this, [this] { elabora(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

// Sets the starting choice: every agent, invoices without notes, by customer, at last cost. The
// signals wired in connectKeys answer to the user only, so the changes made here do not run their
// handlers and the agent list has to be hidden explicitly.
void sta07::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.agesel = agent_ = kAllAgents;
  agentName_.clear();
  Checkfat->setChecked(true);
  Checkbol->setChecked(false);
  // The working year wins; 0 means none is set yet, and then the clock's year is taken and stored
  // as the working year.
  const int year = ws.annolav != 0 ? ws.annolav : ctx_.clock().today().year();
  ws.annolav = year;
  DBCombo1->clear();
  if (db::Database* data = ctx_.dataDb()) {
    for (auto rs = db::Recordset::query(*data, QStringLiteral("SELECT codage, dscagente FROM agenti ORDER BY dscagente"));
         !rs.eof(); rs.moveNext())
      DBCombo1->addItem(rs.text(QStringLiteral("dscagente")), qlonglong(rs.number(QStringLiteral("codage"))));
  }
  // Qt selects the first row when an empty combo box is filled. Without this a name would look
  // chosen while agent_ still says every agent.
  DBCombo1->setCurrentIndex(-1);
  fillStatsYears(*DBCombo2, ctx_.clientDb(), year);
  Label3->hide();
  ProgressBar1->hide();
  stopw->hide();
  DBCombo1->hide();
  Option2->setChecked(true);
  Option3->setChecked(true);
}

// Keeps the code in two places: agent_ for this form's run and agesel for the rest of the program.
// The code comes from the item's data, not from its text, so agents with the same name stay
// distinct.
void sta07::chooseAgent(int row) {
  if (row < 0) return;
  WorkingState& ws = ctx_.ws();
  ws.agesel = agent_ = int32_t(DBCombo1->itemData(row).toLongLong());
  agentName_ = FixedText<35>(DBCombo1->itemText(row)).shown();
}

void sta07::chooseYear(int row) { fillStatsPeriod(*data1w, *data2w, DBCombo2->itemText(row).toInt()); }

// Enter moves from the first date to the second and then to the invoices box, turning the box left
// yellow. Other fields go to the base class.
bool sta07::enterPressed(QWidget* field) {
  if (field == data1w || field == data2w) {
    static_cast<QLineEdit*>(field)->setStyleSheet(QStringLiteral("background: rgb(255,255,0)"));
    (field == data1w ? static_cast<QWidget*>(data2w) : Checkfat)->setFocus();
    return false;
  }
  return Form::enterPressed(field);
}

// Checks the choices, runs the statistics and opens the result. Each early return leaves this form
// open with its choices, so the user can correct them and start again.
void sta07::elabora() {
  WorkingState& ws = ctx_.ws();
  // isVisibleTo tells whether the list itself is hidden, whatever the state of the window. A shown
  // list means "Per un agente", and 700 then means that no name was picked.
  if (DBCombo1->isVisibleTo(this) && agent_ == kAllAgents) return messages().info(agentFormText(kAgentChoose));
  // An empty optional is a date that cannot be used, while a held 0 is an open bound. Hence the
  // test on the optional and not on its value.
  const std::optional<int32_t> from = periodBound(*this, data1w);
  if (!from) return messages().info(kMsgBadDate);
  const std::optional<int32_t> to = periodBound(*this, data2w);
  if (!to) return messages().info(kMsgBadDate);
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  AgentSelection s;
  s.company = ws.codsoc;
  // The year is a condition apart from the dates: documents of another year are not counted even
  // when the period reaches into it.
  s.year = DBCombo2->currentText().toInt();
  s.agent = agent_;
  s.from = *from;
  s.to = *to;
  s.invoices = Checkfat->isChecked();
  s.notes = Checkbol->isChecked();
  s.byItem = Option1->isChecked();
  s.averageCost = Option4->isChecked();

  const AgentRun run = RunningBar(ProgressBar1, stopw, Label3).run(
      [&](const RunStepReport& progress) { return runAgentStats(*data, s, progress); });
  // Only Done goes on to a result. After the other outcomes the work tables are as before the run,
  // so opening a result would show an earlier run's rows.
  switch (run.outcome) {
    case AgentOutcome::Stopped: return messages().info(agentFormText(kStatsStopped));
    case AgentOutcome::OutOfRange: return messages().critical(kStatsAmountOutOfRange);
    case AgentOutcome::Failed: return reportFailedWrite(WriteAction::Save, data, agentFormText(kAgentNotSaved));
    case AgentOutcome::Done: break;
  }
  // Tells and goes on, since the notes of the same run may have left rows.
  if (run.noInvoices) messages().info(agentFormText(kAgentNoInvoices));
  // Must precede show: the result forms build their captions from annolav when they load.
  ws.annolav = s.year;
  // With neither box ticked for every agent nothing ran: the result names
  // no kind of rows (whatever an earlier run left), and the register stays.
  const QChar kind = run.plan.kind.isNull() ? QChar(u' ') : run.plan.kind;
  const AgentStatsOpening opening{agent_, FixedText<35>(agentName_), kind, s.from, s.to};
  // The same test on 700 by which agentPlan chooses the general pass, so rows by agent reach sta09
  // and rows by customer or item reach sta08b.
  forms().show<AgentStatsResult>(agent_ == kAllAgents ? QStringLiteral("sta09") : QStringLiteral("sta08b"), opening);
  close();
}

// ---- sta08b ----------------------------------------------------------------

sta08b::sta08b(Context& ctx) : Form(ctx, QStringLiteral("sta08b")), ctx_(ctx) {
  // A statistics run over what its boxes choose: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  setWindowTitle(QStringLiteral("Statistiche agente - Dettaglio"));
  Label4 = make<QLabel>(QStringLiteral("Label4"));
  Label4->setText(QStringLiteral("Agente"));
  Label5 = make<QLabel>(QStringLiteral("Label5"));
  for (QLabel* l : {Label4, Label5}) l->setStyleSheet(QStringLiteral("background: rgb(192,255,192); font-size: 12pt"));
  Label5->setFont(QFont(QStringLiteral("Courier New")));
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  dbappoggio_ = statsResultGrid(*this, *flex1);
  const AgentResultControls controls = agentResultControls(*this);
  tcosw = controls.tcosw, utilew = controls.utilew, totaw = controls.totaw, tmarw = controls.tmarw;
  Command2 = controls.print, Command3 = controls.exit;
  auto* band = new QHBoxLayout;
  band->addWidget(Label4);
  band->addWidget(Label5, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(band);
  layout->addWidget(flex1, 1);
  layout->addLayout(controls.row);
  resize(900, 600);

  connect(Command2, &QPushButton::clicked, this, [this] {
    if (!statsPrinterConfirmed(*this, ctx_, agentFormText(kStatsAskPrinter))) return;
    // The listing must match the rows in the work table: D and G are by item, F and B by customer.
    const QChar kind = opening_.kind;
    if (kind == u'D' || kind == u'G') stampaart();
    else stampa();
  });
  connect(Command3, &QPushButton::clicked, this, [this] {
    // Takes the program's agent choice back to every agent.
    ctx_.ws().agesel = kAllAgents;
    close();
  });
}

// One agent's run has one of four kinds. With invoices and notes both ticked it is B by customer
// and G by item, so bollevedi and artfatved also serve the mixed runs.
void sta08b::onLoad() {
  const WorkingState& ws = ctx_.ws();
  setWindowTitle(agentDetailCaption(ws.codsoc, ws.dessoc.str(), ws.annolav));
  const QChar kind = opening_.kind;
  if (kind == u'F') fatturevedi();
  else if (kind == u'B') bollevedi();
  else if (kind == u'G') artfatved();
  else if (kind == u'D') artbolved();
  // Needed although view sets the widths too: view returns before that when there are no rows.
  vedo();
  Label5->setText(agentDetailTitle(opening_.agent, opening_.agentName.shown(), kind, opening_.from, opening_.to));
}

// Loads the grid by customer or by item and fills the total boxes. With no rows it shows `nothing`
// and leaves the boxes untouched. `profit` decides whether utilew is filled, which bollevedi asks
// for; an empty margin text leaves tmarw as it is.
void sta08b::view(bool byItem, bool profit, const char* nothing) {
  db::Database* data = ctx_.dataDb();
  reloadGrid(*dbappoggio_, data, byItem ? agentItemQuery() : agentCustomerQuery());
  showSoldToTheCent(*dbappoggio_);
  if (!data || dbappoggio_->rowCount() == 0) return messages().info(agentFormText(nothing));
  const AgentTotals t = agentTotals(*data);
  const QString margin = agentMarginText(t);
  if (!margin.isEmpty()) tmarw->setText(margin);
  vedo();
  totaw->setText(agentTotalText(t.sold));
  tcosw->setText(agentTotalText(t.cost));
  if (profit) utilew->setText(agentTotalText(t.sold - t.cost));
}

void sta08b::fatturevedi() { view(false, false, kStatsNothingForAgent); }

void sta08b::bollevedi() {
  view(false, true, kStatsNothingForAgent);
  // The selection has closed itself by now; when it has not, it goes.
  closeAgentSelectionLater(*this);
}

void sta08b::artfatved() { view(true, false, kStatsNothingForAgent); }

// The notes' item view words its empty result as the passes do.
void sta08b::artbolved() { view(true, false, kAgentNoInvoices); }

void sta08b::vedo() { setGridWidths(*flex1, 50, {700, 3000, 1500, 1500, 1500}); }

void sta08b::stampa() { print(false); }

void sta08b::stampaart() { print(true); }

void sta08b::print(bool byItem) {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // Positional: cost, sold, profit, margin, which is not the order of AgentResultControls. All
  // four are strings, so the compiler would not notice a swap. The totals print as the boxes show
  // them, and a box left empty prints empty.
  const AgentBoxTexts boxes{tcosw->text(), totaw->text(), utilew->text(), tmarw->text()};
  print::printListing(ctx_, byItem ? print::agentItemLayout() : print::agentCustomerLayout(),
                      agentDetailDocument(*data, byItem, ctx_.ws().codsoc, opening_.agentName.shown(), opening_.from,
                                          opening_.to,
                                          boxes, ctx_.clock().now()));
}

// ---- sta09 -----------------------------------------------------------------

sta09::sta09(Context& ctx) : Form(ctx, QStringLiteral("sta09")), ctx_(ctx) {
  // A statistics run over what its boxes choose: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  Label5 = make<QLabel>(QStringLiteral("Label5"));
  Label5->setStyleSheet(QStringLiteral("font-size: 13.5pt"));
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  dbappoggio_ = statsResultGrid(*this, *flex1);
  const AgentResultControls controls = agentResultControls(*this);
  tcosw = controls.tcosw, utilew = controls.utilew, totaw = controls.totaw, tmarw = controls.tmarw;
  Command2 = controls.print, Command3 = controls.exit;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label5);
  layout->addWidget(flex1, 1);
  layout->addLayout(controls.row);
  resize(900, 600);

  connect(Command2, &QPushButton::clicked, this, [this] {
    if (statsPrinterConfirmed(*this, ctx_, agentFormText(kAgentTotalsAskPrinter))) stampa();
  });
  connect(Command3, &QPushButton::clicked, this, [this] { close(); });
}

// The kind can be a blank here, when neither box was ticked: the run has then only emptied the
// work tables, and generali reports that there is nothing.
void sta09::onLoad() {
  const WorkingState& ws = ctx_.ws();
  setWindowTitle(agentTotalsCaption(ws.codsoc, ws.dessoc.str(), ws.annolav));
  generali();
  vedo();
  Label5->setText(agentTotalsTitle(opening_.kind, opening_.from, opening_.to));
}

// Unlike sta08b::view it does not return early on an empty result, so the selection form is closed
// in both cases. The profit is filled whenever there are rows: sold 1000 at a cost of 750 gives
// 250.
void sta09::generali() {
  db::Database* data = ctx_.dataDb();
  reloadGrid(*dbappoggio_, data, agentTotalsQuery());
  showSoldToTheCent(*dbappoggio_);
  if (!data || dbappoggio_->rowCount() == 0) {
    messages().info(agentFormText(kStatsNothingForAgent));
  } else {
    // Rows of the van run carry no sale or cost: they add 0.
    const AgentTotals t = agentTotals(*data);
    const QString margin = agentMarginText(t);
    if (!margin.isEmpty()) tmarw->setText(margin);
    totaw->setText(agentTotalText(t.sold));
    tcosw->setText(agentTotalText(t.cost));
    utilew->setText(agentTotalText(t.sold - t.cost));
  }
  closeAgentSelectionLater(*this);
}

void sta09::vedo() { setGridWidths(*flex1, 200, {1000, 3600, 2100, 2100, 1700}); }

void sta09::stampa() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const AgentBoxTexts boxes{tcosw->text(), totaw->text(), utilew->text(), tmarw->text()};
  print::printListing(ctx_, print::agentTotalsLayout(),
                      agentTotalsDocument(*data, ctx_.ws().codsoc, opening_.from, opening_.to, boxes,
                                          ctx_.clock().now()));
}

// These names are the ones elabora opens and closeAgentSelectionLater closes, and each constructor
// passes the same one to Form; a change must be made in all of them.
void registerAgentStatsForms(Context& ctx) {
  registerForm<sta07>(ctx, "sta07");
  registerForm<sta08b>(ctx, "sta08b");
  registerForm<sta09>(ctx, "sta09");
}

}  // namespace orva::stats
