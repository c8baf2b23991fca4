/*
 * Runs the ABC purchase statistics from one form and shows, searches, prints and applies the
 * result in a second. sta11 turns its boxes into a selection and runs runAbcList(), which rewrites
 * the table stati03; it then closes and opens sta12 with the order and the period. The rows
 * themselves are not passed along: sta12 reads them from the database through query_. The grid,
 * the cost update and the print all use that one query, so a search narrows all three. Long runs
 * go through RunningBar, which ties the progress bar and the stop button to the callback of the
 * run.
 */
#include "stats/AbcListForms.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "app/ShellMessages.h"
#include "documents/AmountMessages.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/QueryGrid.h"
#include "platform/forms/RegisterForm.h"
#include "print/CurrentPrinter.h"
#include "platform/forms/RunningBar.h"
#include "print/ListingDocument.h"
#include "print/layouts/StatsLayouts.h"
#include "stats/AbcList.h"
#include "stats/PurchaseFormParts.h"
#include "stats/PurchaseStatsMessages.h"
#include "stats/PeriodBound.h"
#include "stats/StatsFormParts.h"
#include "stats/StatsMessages.h"

namespace orva::stats {

// Named, not anonymous: the library is built in unity batches.
namespace abc_list_forms {

// The message constants are plain char strings in UTF-8, so accented letters come out right only
// through this conversion.
QString abcText(const char* text) { return QString::fromUtf8(text); }

}  // namespace abc_list_forms

using namespace abc_list_forms;

// ---- sta11 -----------------------------------------------------------------

sta11::sta11(Context& ctx) : Form(ctx, QStringLiteral("sta11")), ctx_(ctx) {
  // A statistics run over what its boxes choose: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  setWindowTitle(QStringLiteral("Qem - Statistiche Acquisti"));
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  Label1->setText(QStringLiteral("Selezionare le voci desiderate"));
  codar1w = make<QLineEdit>(QStringLiteral("codar1w"));
  // Fifteen characters is also the length to which runAbcList() cuts the item codes it stores, and
  // to which elabora() cuts the bounds.
  codar1w->setMaxLength(15);
  desar1w = make<QLineEdit>(QStringLiteral("desar1w"));
  codar2w = make<QLineEdit>(QStringLiteral("codar2w"));
  codar2w->setMaxLength(15);
  desar2w = make<QLineEdit>(QStringLiteral("desar2w"));
  data1w = make<QLineEdit>(QStringLiteral("data1w"));
  takeDates(data1w);
  data2w = make<QLineEdit>(QStringLiteral("data2w"));
  takeDates(data2w);
  selval = make<QRadioButton>(QStringLiteral("selval"));
  selval->setText(QStringLiteral("Valore"));
  selqua = make<QRadioButton>(QStringLiteral("selqua"));
  selqua->setText(QStringLiteral("Quantità"));
  selalf = make<QRadioButton>(QStringLiteral("selalf"));
  selalf->setText(QStringLiteral("Alfabetico"));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogApplyButton, QStringLiteral("Elabora"),
                           QStringLiteral("Elabora"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"),
                           QStringLiteral("Uscita"));
  // No click handler is connected to this button here: elabora() hands it to RunningBar for the
  // length of a run, and onLoad() keeps it hidden until then.
  stopw = commandButton(*this, "stopw", QStringLiteral("Interrompi"));
  Label6 = make<QLabel>(QStringLiteral("Label6"));
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));

  auto* dates = new QHBoxLayout;
  dates->addWidget(new QLabel(QStringLiteral("  Dal"), this));
  dates->addWidget(data1w);
  dates->addWidget(new QLabel(QStringLiteral("Al"), this));
  dates->addWidget(data2w);
  auto* order = new QHBoxLayout;
  for (QRadioButton* b : {selval, selqua, selalf}) order->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(
      statsFrame(this, QStringLiteral("Articoli"), itemRangeLayout(this, codar1w, desar1w, codar2w, desar2w)));
  layout->addWidget(statsFrame(this, QStringLiteral("Data"), dates));
  layout->addWidget(statsFrame(this, QStringLiteral("Ordinamento"), order));
  layout->addWidget(Label6);
  layout->addWidget(ProgressBar1);
  layout->addLayout(buttonRow({Command2, stopw}, Command6));
  // Only the dates take the highlight.
  setEntryOrder({data1w, data2w});
  setHighlightColours(lightGreen(), lightGrey());

  connect(Command2, &QPushButton::clicked, this, [this] { elabora(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

// Resets the dates, the order and the run's widgets, but leaves the item boxes alone. The form
// enters itself twice as a caller, sta11 for the first item bound and sta11b for the second.
void sta11::onLoad() {
  WorkingState& ws = ctx_.ws();
  registerCaller(ws, callerEntry::sta11);
  markCaller(ws, callerEntry::sta11b);
  // Opening the form leaves the list of the last run where it is: only a
  // run empties it.
  data1w->setText(formatDate(QDate(2001, 1, 1)));
  data2w->clear();
  selval->setChecked(true);
  Label6->hide();
  ProgressBar1->hide();
  stopw->hide();
}

// Leads the Enter key from the dates to the item range and on to the order options. False means
// the move has been made here; other fields get the base form's handling.
bool sta11::enterPressed(QWidget* field) {
  if (field == data1w) {
    data2w->setFocus();
    return false;
  }
  if (field == data2w) {
    codar1w->setFocus();
    return false;
  }
  if (field == codar1w) {
    // An empty upper bound takes over the lower one. Enter on A100 thus gives the range A100 to
    // A100, and since both ends are inclusive the run covers that single item. An upper bound
    // already filled in is kept.
    if (codar2w->text().isEmpty()) {
      codar2w->setText(codar1w->text());
      desar2w->setText(desar1w->text());
    }
    codar2w->setFocus();
    return false;
  }
  if (field == codar2w) {
    selval->setFocus();
    return false;
  }
  return Form::enterPressed(field);
}

bool sta11::f3Pressed(QWidget* field) {
  // False leaves the key unhandled for fields that have no look-up. For the two item boxes the
  // answer is true even when the look-up form is not registered, and then nothing opens.
  if (field != codar1w && field != codar2w) return false;
  WorkingState& ws = ctx_.ws();
  // Both bounds stay registered: each look-up writes its own.
  registerCaller(ws, callerEntry::sta11);
  markCaller(ws, callerEntry::sta11b);
  // Each bound has its own look-up form, so the item picked goes back to the box it was asked
  // from.
  const QString lookup = field == codar1w ? QStringLiteral("Art14") : QStringLiteral("Art14b");
  if (forms().has(lookup))
    forms().show<ItemLookupTarget>(lookup, ItemLookupOpening{static_cast<QLineEdit*>(field)->text(), QString(), QString()});
  return true;
}

void sta11::elabora() {
  WorkingState& ws = ctx_.ws();
  if (ws.codsoc == 0) return messages().info(kMsgNoCompany);
  const std::optional<int32_t> from = periodBound(*this, data1w);
  const std::optional<int32_t> to = periodBound(*this, data2w);
  // The test is whether a value is present, not whether it is 0. A bound of 0 passes, and
  // runAbcList() reads it as no limit at that end.
  if (!from || !to) return messages().info(kMsgBadDate);
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  AbcSelection s;
  s.company = ws.codsoc;
  s.from = *from;
  s.to = *to;
  // The codes go over untrimmed. That matters because a code that starts with a blank, like an
  // empty one, sets no bound in the run.
  s.firstItem = codar1w->text().left(15);
  s.lastItem = codar2w->text().left(15);

  // The inner callback only changes the text shown. runAbcList() reports step 0 of 2 before it
  // writes the rows, which shows the waiting text, and step 1 of 2 while it works out the unit
  // values, which shows the totals text. The answer is passed back unchanged, because a false one
  // is what stops the run and undoes its writes.
  const AbcRun run = RunningBar(ProgressBar1, stopw, Label6).run([&](const RunStepReport& progress) {
    return runAbcList(*data, s, [&](int done, int total, const QString&) {
      return progress(done, total, abcText(done > 0 ? kStatsTotalsInvoices : kAbcWaitSelection));
    });
  });
  Label6->hide();
  // Stopped, OutOfRange and Failed return with this form still open and the earlier list still in
  // the table. NoMovements goes on like Done after its message: the run has then committed an
  // emptied table, and sta12 opens on an empty list.
  switch (run.outcome) {
    case PurchaseOutcome::Stopped: return messages().info(abcText(kStatsStopped));
    case PurchaseOutcome::OutOfRange: return messages().critical(kStatsAmountOutOfRange);
    case PurchaseOutcome::Failed: return reportFailedWrite(WriteAction::Save, data, abcText(kAbcNotSaved));
    case PurchaseOutcome::NoMovements: messages().info(abcText(kStatsNoMovements)); break;
    case PurchaseOutcome::Done: break;
  }
  ws.calsel = "0";
  // The order the form's options show.
  const QString order = selqua->isChecked()   ? QStringLiteral("Q")
                        : selalf->isChecked() ? QStringLiteral("A")
                                              : QStringLiteral("V");
  // The list is already in the table, so sta12 uses the two dates only for its period caption; the
  // order decides its first query.
  const AbcListOpening opening{order, s.from, s.to};
  close();
  forms().open<sta12>(QStringLiteral("sta12"), opening);
}

// ---- sta12 -----------------------------------------------------------------

sta12::sta12(Context& ctx) : Form(ctx, QStringLiteral("sta12")), ctx_(ctx) {
  // A statistics run over what its boxes choose: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  setWindowTitle(QStringLiteral("Lista ABC Acquisti"));
  DBGrid1 = make<QTableView>(QStringLiteral("DBGrid1"));
  // The grid's data object is made here once; reload() fills it again for each new query.
  data1_ = statsResultGrid(*this, *DBGrid1);
  deslisw = displayBox(*this, "deslisw");
  deslisw->setFont(QFont(QStringLiteral("Times New Roman")));
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  ricw = make<QLineEdit>(QStringLiteral("ricw"));
  codw = make<QLineEdit>(QStringLiteral("codw"));
  // The list covers every supplier and group.
  gruw = displayBox(*this, "gruw");
  forw = displayBox(*this, "forw");
  totcow = displayBox(*this, "totcow");
  totscw = displayBox(*this, "totscw");
  Command1 = commandButton(*this, "Command1", QStringLiteral("Aggiorna CMP"), QStringLiteral("Aggiorna CMP su Articoli"));
  Command4 = commandButton(*this, "Command4", QStringLiteral("Stampa"), QStringLiteral("Stampa Lista ABC"));
  Cmdesc = pictureButton(*this, "Cmdesc", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
  stopw = commandButton(*this, "stopw", QStringLiteral("Interrompi"));
  Label6 = make<QLabel>(QStringLiteral("Label6"));
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  // The boxes must all exist by now, as arrangeBoxes() puts their pointers into the layouts.
  arrangeBoxes();
  setEntryOrder({ricw, codw});
  setHighlightColours(yellow(), palette().color(QPalette::Base));
  resize(1000, 600);
  // Text typed in either box replaces query_, by description from ricw or by code from codw, and
  // then reloads the grid. Whatever query_ holds last is also what aggiorna() and stampa() work
  // on.
  searchAsTyped(ricw, codw, query_, abcByDescription, abcByCode, [this] { reload(); });
  connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex& index) {
    openItemOfRow(ctx_, *data1_, index.row());
  });
  connect(Command1, &QPushButton::clicked, this, [this] { aggiorna(); });
  connect(Command4, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] { close(); });
}

void sta12::arrangeBoxes() {
  auto* top = new QHBoxLayout;
  top->addWidget(deslisw, 1);
  top->addWidget(Label1, 1);
  QGridLayout* searches = captionedBoxes(this, {{QStringLiteral("Ricerca alfabetica"), ricw},
                                                {QStringLiteral("Ric. x Codice"), codw},
                                                {QStringLiteral("Gruppo Selezionato"), gruw},
                                                {QStringLiteral("Fornitore"), forw}});
  auto* bottom = new QHBoxLayout;
  addTotalFrames(this, bottom, {{QStringLiteral("Quantità"), totcow}, {QStringLiteral("Valore  Costo"), totscw}});
  bottom->addWidget(Command1);
  bottom->addWidget(Command4);
  bottom->addWidget(stopw);
  bottom->addWidget(Cmdesc);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(searches);
  layout->addWidget(DBGrid1, 1);
  layout->addWidget(Label6);
  layout->addWidget(ProgressBar1);
  layout->addLayout(bottom);
}

// query_ has to be set before reload() reads it. The totals are worked out once here and not in
// reload(), so they stay the same while a search narrows the grid.
void sta12::onLoad() {
  query_ = abcQuery(opening_.order);
  reload();
  caltot();
  deslisw->setText(QStringLiteral(" COSTI PER ARTICOLO "));
  Label1->setText(purchasePeriodText(opening_.from, opening_.to, ctx_.clock().today()));
  Label6->hide();
  ProgressBar1->hide();
  stopw->hide();
}

// The column formats, widths and the hidden column are applied again after each load, so they hold
// for the result of a search too.
void sta12::reload() {
  reloadGrid(*data1_, ctx_.dataDb(), query_.sql, query_.params);
  vedo();
}

void sta12::vedo() {
  // Columns are addressed by position, counted from 0. A change to the column order in abcQuery(),
  // abcByDescription() or abcByCode() has to be matched here: 3 and 4 show three decimals, 5 and 6
  // two, and 8 is hidden.
  data1_->setColumnNumberText(3, [](double v) { return formatNumber(v, QStringLiteral("###,##0.000")); });
  data1_->setColumnNumberText(4, [](double v) { return formatNumber(v, QStringLiteral("###,##0.000")); });
  data1_->setColumnNumberText(5, [](double v) { return formatNumber(v, QStringLiteral("###,##0.00")); });
  data1_->setColumnNumberText(6, [](double v) { return formatNumber(v, QStringLiteral("###,##0.00")); });
  setGridWidths(*DBGrid1, 200, {1800, 3500, 800, 1100, 1100, 1100, 1600});
  // The purchase value only orders the list.
  DBGrid1->setColumnHidden(8, true);
}

void sta12::caltot() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const AbcTotals t = abcTotals(*data);
  // Without any row to add up, both total boxes are left as they are instead of showing zeros.
  if (!t.any) return;
  // Quantities keep their decimals (kilos, litres).
  totcow->setText(formatNumber(t.quantity, QString::fromLatin1(kQuantityPattern)));
  totscw->setText(formatNumber(t.value, QStringLiteral("###,##0.00")));
}

void sta12::aggiorna() {
  if (!messages().ask(abcText(kAbcAskCosts), {}, MsgIcon::None, MsgAnswer::Yes)) return;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The rows the grid lists now: the whole list, or what a search left.
  QList<AbcCost> rows;
  // The fields are read by column name, so each query that query_ can hold must keep these three
  // names. Quantity and cost travel as variants, so an empty one stays empty and
  // updateAverageCosts() passes the row over instead of writing 0.
  for (auto rs = db::Recordset::query(*data, query_.sql, query_.params); !rs.eof(); rs.moveNext())
    rows << AbcCost{rs.text(QStringLiteral("Codice")), rs.field(QStringLiteral("Quantità")),
                    rs.field(QStringLiteral("Costo_MP"))};
  // The update asks whether to go on at every 200th row: with 450 rows, before rows 0, 200 and
  // 400. A stop returns before the commit, so no item keeps a new cost.
  const PurchaseOutcome outcome = RunningBar(ProgressBar1, stopw).run(
      [&](const RunStepReport& progress) { return updateAverageCosts(*data, rows, progress); });
  switch (outcome) {
    case PurchaseOutcome::Stopped: return messages().info(abcText(kAbcCostsStopped));
    case PurchaseOutcome::Failed: return reportFailedWrite(WriteAction::Save, data, abcText(kAbcCostsNotSaved));
    default: break;
  }
  // The last listed code becomes the selected item in the working state, even if its own row was
  // passed over for want of a quantity or cost. The button is disabled only after a completed
  // update; after a stop or a failure it can be pressed again.
  if (!rows.isEmpty()) ctx_.ws().artsel = rows.last().code;
  Command1->setEnabled(false);
}

void sta12::stampa() {
  if (!messages().ask(abcText(kStatsAskPrint), {}, MsgIcon::None, MsgAnswer::Yes)) return;
  db::Database* data = ctx_.dataDb();
  // The rows are read again through query_, while the period and the two totals are printed as the
  // text the form shows.
  if (!data) return;
  // An empty list prints too: its header and its totals line.
  print::printOnCurrentPrinter(ctx_, print::abcListLayout(),
                               abcDocument(*data, ctx_.ws().codsoc, query_, Label1->text(), totcow->text(),
                                           totscw->text(), ctx_.clock().now()));
}

// The names must match those given to the form constructors and used for opening: elabora() asks
// the registry for sta12 by this very string.
void registerAbcListForms(Context& ctx) {
  registerForm<sta11>(ctx, "sta11");
  registerForm<sta12>(ctx, "sta12");
}

}  // namespace orva::stats
