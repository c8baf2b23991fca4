/*
 * Runs the supplier statistics from a selection form and shows what the run wrote. sta03 turns its
 * boxes into a SupplierStatsSelection, passes it to runSupplierStats and, when the run is done,
 * opens sta03w, plus sta04 if an item range was given. The result rows travel through the
 * database: the viewers receive just a SupplierStatsOpening with the period and names, and query
 * the rows themselves in onLoad. The working state ctx_.ws() is shared, and sta03 leaves the
 * chosen supplier, first item and names in it. The form names must be registered through
 * registerSupplierStatsForms before anything opens them.
 */
#include "stats/SupplierStatsForms.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "app/company/CalendarYears.h"
#include "app/ShellMessages.h"
#include "documents/AmountMessages.h"
#include "master/lookup/CallerRegister.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/QueryGrid.h"
#include "platform/forms/RegisterForm.h"
#include "platform/forms/RunningBar.h"
#include "print/ListingDocument.h"
#include "print/layouts/StatsLayouts.h"
#include "stats/PurchaseFormParts.h"
#include "stats/PurchaseStatsMessages.h"
#include "stats/SupplierStats.h"
#include "stats/PeriodBound.h"
#include "stats/StatsFormParts.h"
#include "stats/StatsMessages.h"

namespace orva::stats {

// Named, not anonymous: the library is built in unity batches.
namespace supplier_stats_forms {

QString supplierText(const char* text) { return QString::fromUtf8(text); }

// A supplier code as typed: none when empty, an error when not a number.
std::optional<std::optional<int32_t>> typedSupplier(const QString& text) {
  // Built in place: copying an empty code would copy its unset value.
  if (text.trimmed().isEmpty()) return std::optional<std::optional<int32_t>>(std::in_place);
  // Read as 64 bits so that a code too large for the column type still parses and is refused by
  // the range test: "3000000000" converts, then fails against 2147483647, and "-1" fails as
  // negative.
  bool ok = false;
  const qlonglong code = text.trimmed().toLongLong(&ok);
  if (!ok || code < 0 || code > 2147483647) return std::nullopt;
  // The outer optional says the text was acceptable, the inner one carries the code. "12" gives a
  // set outer with 12 inside, an empty box a set outer with nothing inside, "abc" an unset outer.
  return std::optional<int32_t>(int32_t(code));
}

}  // namespace supplier_stats_forms

using namespace supplier_stats_forms;

// ---- sta03 -----------------------------------------------------------------

sta03::sta03(Context& ctx) : Form(ctx, QStringLiteral("sta03")), ctx_(ctx) {
  // A statistics run over what its boxes choose: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  setWindowTitle(QStringLiteral("Statistiche Fornitori"));
  // The year box is a shortcut for filling the two date boxes; elabora does not read it.
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  data1w = make<QLineEdit>(QStringLiteral("data1w"));
  takeDates(data1w);
  data2w = make<QLineEdit>(QStringLiteral("data2w"));
  takeDates(data2w);
  codforw = make<QLineEdit>(QStringLiteral("codforw"));
  desforw = make<QLineEdit>(QStringLiteral("desforw"));
  desforw->setMaxLength(45);
  indirw = displayBox(*this, "indirw");
  capw = displayBox(*this, "capw");
  cittaw = displayBox(*this, "cittaw");
  prw = displayBox(*this, "prw");
  codar1w = make<QLineEdit>(QStringLiteral("codar1w"));
  codar1w->setMaxLength(15);
  desar1w = displayBox(*this, "desar1w");
  codar2w = make<QLineEdit>(QStringLiteral("codar2w"));
  codar2w->setMaxLength(15);
  desar2w = displayBox(*this, "desar2w");
  Command1 = pictureButton(*this, "Command1", QStyle::SP_DialogApplyButton, QStringLiteral("Visualizza Listino"),
                           QStringLiteral("Elabora"));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"),
                           QStringLiteral("Uscita"));
  stopw = commandButton(*this, "stopw", QStringLiteral("Interrompi"));
  Label3 = make<QLabel>(QStringLiteral("Label3"));
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  arrangeBoxes();
  // The name box follows the code box in this order, but Enter on a valid code jumps over it, see
  // enterPressed.
  setEntryOrder({data1w, data2w, codforw, desforw, codar1w, codar2w});
  setHighlightColours(lightGreen(), Qt::white);
  // activated fires on the user's choice alone, so filling the combo in onLoad does not overwrite
  // the period with a year.
  connect(DBCombo1, &QComboBox::activated, this, [this](int row) { chooseYear(row); });
  connect(Command1, &QPushButton::clicked, this, [this] { elabora(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

// Places widgets that the constructor has already made, so it must run after the last of them. The
// supplier's address boxes and the item descriptions are display boxes.
void sta03::arrangeBoxes() {
  auto* dates = new QGridLayout;
  dates->addWidget(new QLabel(QStringLiteral("Anno"), this), 0, 0);
  dates->addWidget(DBCombo1, 0, 1);
  dates->addWidget(new QLabel(QStringLiteral("Dalla Data"), this), 1, 0);
  dates->addWidget(data1w, 1, 1);
  dates->addWidget(new QLabel(QStringLiteral("Alla Data"), this), 2, 0);
  dates->addWidget(data2w, 2, 1);
  auto* supplier = new QGridLayout;
  supplier->addWidget(new QLabel(QStringLiteral("Codice"), this), 0, 0);
  supplier->addWidget(codforw, 0, 1);
  supplier->addWidget(desforw, 0, 2, 1, 3);
  supplier->addWidget(new QLabel(QStringLiteral("Indirizzo"), this), 1, 0);
  supplier->addWidget(indirw, 1, 1, 1, 4);
  supplier->addWidget(new QLabel(QStringLiteral("Cap"), this), 2, 0);
  supplier->addWidget(capw, 2, 1);
  supplier->addWidget(new QLabel(QStringLiteral("Città"), this), 2, 2);
  supplier->addWidget(cittaw, 2, 3);
  supplier->addWidget(new QLabel(QStringLiteral("Prov."), this), 3, 2);
  supplier->addWidget(prw, 3, 3);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(statsFrame(this, QStringLiteral("Selezione Date"), dates));
  layout->addWidget(statsFrame(this, QStringLiteral("Fornitore"), supplier));
  layout->addWidget(
      statsFrame(this, QStringLiteral("Articoli"), itemRangeLayout(this, codar1w, desar1w, codar2w, desar2w)));
  layout->addWidget(Label3);
  layout->addWidget(ProgressBar1);
  layout->addLayout(buttonRow({Command1, stopw}, Command2));
}

void sta03::onLoad() {
  WorkingState& ws = ctx_.ws();
  registerCaller(ws, callerEntry::sta03);
  // A supplier left in the working state by earlier work must not look like this form's choice, so
  // the key is cleared together with its box.
  ws.forsel = 0;
  codforw->clear();
  // The combo shows the current year, the period stays open until chosen.
  fillStatsYears(*DBCombo1, ctx_.clientDb(), ctx_.clock().today().year());
  // Qt layouts give hidden widgets no room, so the label, bar and stop button stay out of sight
  // until elabora hands them to RunningBar.
  Label3->hide();
  ProgressBar1->hide();
  stopw->hide();
}

void sta03::chooseYear(int row) {
  // Writes the chosen year's bounds into the date boxes. Since elabora reads those boxes, dates
  // typed after choosing a year replace the year's.
  fillStatsPeriod(*data1w, *data2w, DBCombo1->itemText(row).toInt());
}

bool sta03::enterPressed(QWidget* field) {
  if (field == data1w) {
    data2w->setFocus();
    return false;
  }
  if (field == data2w) {
    codforw->setFocus();
    return false;
  }
  // A code that reads as a number is put in the working state, shown through anagr, and the cursor
  // goes on to the item range. An empty or unreadable code changes nothing here; elabora is the
  // place that reports an unreadable one.
  if (field == codforw) {
    const auto code = typedSupplier(codforw->text());
    if (!code || !*code) return false;
    ctx_.ws().forsel = **code;
    anagr(**code);
    codar1w->setFocus();
    return false;
  }
  if (field == codar1w) {
    // One item proposed as the whole range.
    if (codar2w->text().isEmpty()) codar2w->setText(codar1w->text());
    // The proposal before this line is made only into an empty box, so a last code already entered
    // survives a second pass through the first one.
    codar2w->setFocus();
    return false;
  }
  if (field == codar2w) {
    Command1->setFocus();
    return false;
  }
  // Fields without a rule of their own, such as desforw, get the base form's handling.
  return Form::enterPressed(field);
}

bool sta03::f3Pressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == codforw || field == desforw) {
    // The lookup starts from whichever box asked for it. From the name box it opens on code 0 with
    // the typed name; from the code box on the code with no name, so "12" gives {12, ""} and an
    // unreadable "abc" gives {0, ""}.
    PartyLookupOpening opening{0, desforw->text()};
    if (field == codforw) {
      const auto code = typedSupplier(codforw->text());
      opening = {code && *code ? **code : 0, QString()};
    }
    openLookupFor(*this, ws, callerEntry::sta03, QStringLiteral("for04"), opening);
    return true;
  }
  // Any other field is left unhandled, which the false result tells the caller.
  if (field != codar1w && field != codar2w) return false;
  // The two ends of the range open the lookup under different names, Art14 for the first and
  // Art14b for the last, so the name passed tells which end was asked for. Both open on what the
  // box holds. The cast holds because codar1w and codar2w, the only fields that get this far, are
  // line edits.
  openLookupFor(*this, ws, callerEntry::sta03, field == codar1w ? QStringLiteral("Art14") : QStringLiteral("Art14b"),
                ItemLookupOpening{static_cast<QLineEdit*>(field)->text(), QString(), QString()});
  return true;
}

void sta03::anagr(int32_t supplier) {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  WorkingState& ws = ctx_.ws();
  const std::optional<master::SupplierRecord> s = master::readSupplier(*data, supplier);
  if (!s) return;
  // The box takes the first 45 characters, its own maximum length, while the working state below
  // gets the name from the record uncut by this method.
  desforw->setText(s->dscfornitore.left(45));
  indirw->setText(s->indirizzo);
  capw->setText(s->cap);
  cittaw->setText(s->citta);
  prw->setText(s->provincia);
  ws.dforsel = s->dscfornitore;
}

// Checks, runs and shows, in that order. The boxes are read into locals first and the working
// state is touched only when all of them are acceptable, so a refused choice leaves both the
// tables and the shared keys as they were.
void sta03::elabora() {
  WorkingState& ws = ctx_.ws();
  if (ws.codsoc == 0) return messages().info(kMsgNoCompany);
  // Every choice is read before anything is written: a refused one runs nothing.
  const std::optional<int32_t> from = periodBound(*this, data1w);
  const std::optional<int32_t> to = periodBound(*this, data2w);
  // An unset value is a box that could not be read, which differs from 0, the open bound. An empty
  // period is therefore no reason to stop here.
  if (!from || !to) return messages().info(kMsgBadDate);
  const auto supplier = typedSupplier(codforw->text());
  if (!supplier) return messages().info(supplierText(kSupplierCodeNotNumber));
  db::Database* data = ctx_.dataDb();
  if (!data) return;

  SupplierStatsSelection s;
  s.company = ws.codsoc;
  s.workingYear = ws.annolav;
  s.from = *from;
  s.to = *to;
  // The arrow reaches the inner optional: an empty code box becomes 0, which the selection takes
  // as every supplier. Typing "0" has the same effect.
  s.supplier = supplier->value_or(0);
  s.firstItem = codar1w->text().left(15);
  s.lastItem = codar2w->text().left(15);
  ws.forsel = s.supplier;
  // Without an item range the item key in the working state keeps its former value.
  if (s.hasItemRange()) ws.artsel = s.firstItem;

  // The captures are by reference, which holds because run hands back the result before this
  // statement ends. The waiting text is reported as step 0 of 1, so it precedes whatever
  // runSupplierStats reports itself.
  const SupplierStatsRun run = RunningBar(ProgressBar1, stopw, Label3).run([&](const RunStepReport& progress) {
    progress(0, 1, supplierText(kSupplierWait));
    return runSupplierStats(*data, s, progress);
  });
  // Done ahead of the switch so that the label is gone for every outcome, the early returns
  // included.
  Label3->hide();
  // Done is the one case that leaves the switch without returning, so no viewer opens after a
  // stopped, failed, overflowing or empty run.
  switch (run.outcome) {
    case PurchaseOutcome::Stopped: return messages().info(supplierText(kStatsStopped));
    case PurchaseOutcome::OutOfRange: return messages().critical(kStatsAmountOutOfRange);
    case PurchaseOutcome::Failed: return reportFailedWrite(WriteAction::Save, data, supplierText(kSupplierNotSaved));
    case PurchaseOutcome::NoMovements: return messages().critical(kMsgNoMovementsFound);
    case PurchaseOutcome::Done: break;
  }
  // The viewers show what this run wrote, even when one is still open
  // from an earlier run.
  SupplierStatsOpening opening{s.from, s.to, {}, {}};
  forms().open<sta03w>(QStringLiteral("sta03w"), opening);
  // Only a run with an item range writes the purchases by item, so without one there is nothing
  // for sta04 to show.
  if (s.hasItemRange()) {
    // The names are filled in after sta03w was opened, as that form uses only the period. A single
    // supplier is named as its box shows it; the group is the "all" text in both cases, since this
    // form offers no choice of group.
    opening.supplierName = s.supplier != 0 ? desforw->text() : QStringLiteral("T U T T I");
    opening.groupName = QStringLiteral("T U T T I");
    // The item card opened from the purchases offers these again for a new item.
    ws.dforsel = opening.supplierName;
    ws.dgrusel = opening.groupName;
    forms().open<sta04>(QStringLiteral("sta04"), opening);
  }
}

// ---- sta03w ----------------------------------------------------------------

sta03w::sta03w(Context& ctx) : Form(ctx, QStringLiteral("sta03w")), ctx_(ctx) {
  // A statistics run over what its boxes choose: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  setWindowTitle(QStringLiteral("Statistica Fornitori "));
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  data1_ = statsResultGrid(*this, *flex1);
  data1w = displayBox(*this, "data1w");
  data2w = displayBox(*this, "data2w");
  desutew = displayBox(*this, "desutew");
  // Each month's total under its month's name, January to June above.
  auto* months = new QGridLayout;
  for (int i = 1; i <= 12; ++i) {
    // The boxes are named mew1 to mew12 but lie at indexes 0 to 11 of the list. The name pointer
    // comes from a temporary that lives until the end of this statement, so it must not be kept
    // beyond the call.
    QLineEdit* box = displayBox(*this, QStringLiteral("mew%1").arg(i).toLatin1().constData());
    box->setAlignment(Qt::AlignRight);
    mew << box;
    // Captions take the even rows and boxes the odd ones, six months across. Month 6 gives row 0,
    // column 5; month 7 gives row 2, column 0, with its box in row 3.
    const int row = (i - 1) / 6 * 2, column = (i - 1) % 6;
    months->addWidget(new QLabel(app::monthName(i), this), row, column);
    months->addWidget(box, row + 1, column);
  }
  Command2 = pictureButton(*this, "Command2", QStyle::SP_FileDialogDetailedView, QStringLiteral("Stampa"),
                           QStringLiteral("Stampa"));
  Cmdesc = pictureButton(*this, "Cmdesc", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));

  auto* dates = new QHBoxLayout;
  dates->addWidget(new QLabel(QStringLiteral("Dal"), this));
  dates->addWidget(data1w);
  dates->addWidget(new QLabel(QStringLiteral("Al"), this));
  dates->addWidget(data2w);
  auto* company = new QHBoxLayout;
  company->addWidget(desutew);
  auto* top = new QHBoxLayout;
  top->addWidget(statsFrame(this, QStringLiteral("Selezione Date"), dates));
  top->addWidget(statsFrame(this, QStringLiteral("Società"), company), 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(statsFrame(this, QStringLiteral("Totali fatturato"), months), 1);
  bottom->addWidget(Command2);
  bottom->addWidget(Cmdesc);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(flex1, 1);
  layout->addLayout(bottom);
  resize(1100, 600);

  connect(Command2, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] { close(); });
}

// Fills the grid first, because its row count decides whether there are totals to read. With no
// database or no rows the month and date boxes stay blank and totals_ keeps its zeros.
void sta03w::onLoad() {
  db::Database* data = ctx_.dataDb();
  reloadGrid(*data1_, data, supplierStatsQuery());
  if (data && data1_->rowCount() > 0) {
    totals_ = supplierMonthTotals(*data);
    for (int i = 0; i < 12; ++i) mew[i]->setText(monthTotalText(totals_[i]));
    // Day number 0 means no bound at that end, so its box is left blank instead of showing a date
    // for 0.
    if (opening_.from != 0) data1w->setText(formatDate(dateOfDayNumber(opening_.from)));
    if (opening_.to != 0) data2w->setText(formatDate(dateOfDayNumber(opening_.to)));
  }
  setGridWidths(*flex1, 200, {750, 2500, 750, 750, 750, 750, 750});
  desutew->setText(ctx_.ws().dessoc.shown().trimmed());
}

bool sta03w::queryClose() {
  // Back to the selection, opened again (fresh) when it was closed
  // meanwhile; not when every form is closing.
  if (!forms().closingAll()) forms().show(QStringLiteral("sta03"));
  // Closing is never refused; the override serves to bring the selection form back to the front.
  return true;
}

void sta03w::stampa() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The month totals are the ones onLoad read, so the print carries the same figures as the boxes.
  print::printListing(ctx_, print::supplierStatsLayout(),
                      supplierStatsDocument(*data, ctx_.ws().codsoc, totals_, ctx_.clock().now()));
}

// ---- sta04 -----------------------------------------------------------------

sta04::sta04(Context& ctx) : Form(ctx, QStringLiteral("sta04")), ctx_(ctx) {
  // A statistics run over what its boxes choose: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  setWindowTitle(QStringLiteral("Statistiche Acquisti"));
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  Label1->setFont(QFont(QStringLiteral("Times New Roman")));
  deslisw = displayBox(*this, "deslisw");
  deslisw->setFont(QFont(QStringLiteral("Times New Roman")));
  ricw = make<QLineEdit>(QStringLiteral("ricw"));
  codw = make<QLineEdit>(QStringLiteral("codw"));
  gruw = displayBox(*this, "gruw");
  forw = displayBox(*this, "forw");
  DBGrid1 = make<QTableView>(QStringLiteral("DBGrid1"));
  data1_ = statsResultGrid(*this, *DBGrid1);
  totcow = displayBox(*this, "totcow");
  totscw = displayBox(*this, "totscw");
  Txttot = displayBox(*this, "Txttot");
  ricmed = displayBox(*this, "ricmed");
  Command4 = pictureButton(*this, "Command4", QStyle::SP_FileDialogDetailedView, QStringLiteral("Stampa ordine"),
                           QStringLiteral("Stampa"));
  Cmdesc = pictureButton(*this, "Cmdesc", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));

  auto* top = new QHBoxLayout;
  top->addWidget(deslisw, 1);
  top->addWidget(Label1, 1);
  QGridLayout* searches = captionedBoxes(this, {{QStringLiteral("Ricerca alfabetica"), ricw},
                                                {QStringLiteral("Ric. x Codice"), codw},
                                                {QStringLiteral("Gruppo Selezionato"), gruw},
                                                {QStringLiteral("Fornitore selezionato"), forw}});
  auto* bottom = new QHBoxLayout;
  addTotalFrames(this, bottom, {{QStringLiteral("Quantità"), totcow},
                                {QStringLiteral("Imponibile"), totscw},
                                {QStringLiteral("Imposta"), Txttot},
                                {QStringLiteral("Totale"), ricmed}});
  bottom->addWidget(Command4);
  bottom->addWidget(Cmdesc);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(searches);
  layout->addWidget(DBGrid1, 1);
  layout->addLayout(bottom);
  setEntryOrder({ricw, codw});
  setHighlightColours(yellow(), palette().color(QPalette::Base));
  resize(1000, 600);

  // Both searches work on query_, the one query that reload runs and stampa prints, so the printed
  // rows follow the search on screen.
  searchAsTyped(ricw, codw, query_, purchasesByDescription, purchasesByCode, [this] { reload(); });
  // Bound to a click, so moving through the rows with the arrow keys does not open item after
  // item.
  connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex& index) { openItem(index.row()); });
  connect(Command4, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] {
    ctx_.ws().tipsel = " ";
    close();
  });
}

void sta04::onLoad() {
  // Must come before reload, which runs whatever query_ holds. It also starts each opening from
  // the full list, without an earlier search.
  query_ = purchasesQuery();
  reload();
  caltot();
  deslisw->setText(QStringLiteral("     TOTALI PER ARTICOLO "));
  // This label is more than decoration: stampa passes its text on as the period of the print.
  Label1->setText(purchasePeriodText(opening_.from, opening_.to, ctx_.clock().today()));
  gruw->setText(opening_.groupName.shown());
  forw->setText(opening_.supplierName.shown());
  // Each read from its start, however long.
  gruw->setCursorPosition(0);
  forw->setCursorPosition(0);
}

// Runs at opening and again for a search. The widths are set anew each time the rows are read,
// which is why vedo follows.
void sta04::reload() {
  reloadGrid(*data1_, ctx_.dataDb(), query_.sql, query_.params);
  vedo();
}

void sta04::vedo() { setGridWidths(*DBGrid1, 200, {700, 3200, 600, 900, 900, 900, 900, 700, 1500}); }

// Takes its sums from the database without regard to query_, and only onLoad calls it, so a search
// narrows the list but leaves the totals at those of the whole run.
void sta04::caltot() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const PurchaseTotals t = purchaseTotals(*data);
  Txttot->setText(formatNumber(t.tax, QStringLiteral("#,###,##0.00")));
  // Quantities keep their decimals (kilos, litres).
  totcow->setText(formatNumber(t.quantity, QString::fromLatin1(kQuantityPattern)));
  totscw->setText(formatNumber(t.taxable, QStringLiteral("###,##0.00")));
  // Go by the captions, not the names: ricmed shows the total, Txttot the tax, totscw the taxable
  // amount and totcow the quantity.
  ricmed->setText(formatNumber(t.total, QStringLiteral("#,##0.00")));
}

void sta04::openItem(int row) { openItemOfRow(ctx_, *data1_, row); }

void sta04::stampa() {
  // The question comes before any reading, so a refusal costs nothing. The totals then go to the
  // document as the texts on screen, in the order quantity, taxable, tax, total.
  if (!messages().ask(supplierText(kStatsAskPrint), {}, MsgIcon::None, MsgAnswer::Yes)) return;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  print::printListing(ctx_, print::purchasesLayout(),
                      purchasesDocument(*data, ctx_.ws().codsoc, query_, opening_.supplierName.shown(), opening_.groupName.shown(),
                                        Label1->text(), {totcow->text(), totscw->text(), Txttot->text(), ricmed->text()},
                                        ctx_.clock().now()));
}

// The strings are the keys that elabora and queryClose use to open these forms, so a name changed
// here has to change there too.
void registerSupplierStatsForms(Context& ctx) {
  registerForm<sta03>(ctx, "sta03");
  registerForm<sta03w>(ctx, "sta03w");
  registerForm<sta04>(ctx, "sta04");
}

}  // namespace orva::stats
