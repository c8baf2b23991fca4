/*
 * Takes the choices for a van stock run, starts it, and shows, totals and prints the rows it
 * leaves in `stati03`. sta13 checks its boxes, packs them into a VanSelection and passes that to
 * runVanStock(); after a Done run it opens a result form with an AgentStatsOpening and closes.
 * That opening carries just the carrier, its name and the period: sta14 reads its figures from the
 * work table, so it shows whatever run wrote there last. Company, year, carrier and item also pass
 * through the WorkingState shared with other forms, so the order in which they are written
 * matters.
 */
#include "stats/VanStockForms.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "documents/AmountMessages.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/RunningBar.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/QueryGrid.h"
#include "platform/forms/RegisterForm.h"
#include "print/ListingDocument.h"
#include "print/layouts/StatsLayouts.h"
#include "stats/VanStock.h"
#include "stats/PeriodBound.h"
#include "stats/VanStockMessages.h"
#include "stats/StatsFormParts.h"
#include "stats/VanStockView.h"
#include "stats/StatsMessages.h"

namespace orva::stats {

// Named, not anonymous: the library is built in unity batches.
namespace van_stock_forms {

// Decodes the message constants as UTF-8, which their accented letters ("è") need; a Latin-1
// conversion would garble them.
QString vanText(const char* text) { return QString::fromUtf8(text); }

}  // namespace van_stock_forms

using namespace van_stock_forms;

// ---- sta13 -----------------------------------------------------------------

sta13::sta13(Context& ctx) : Form(ctx, QStringLiteral("sta13")), ctx_(ctx), carrier_(kAllCarriers) {
  // A statistics run over what its boxes choose: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  setWindowTitle(QStringLiteral("Qem - Gestione Magazzini"));
  labeltitolo = titleLabel(*this, QStringLiteral("labeltitolo"), QStringLiteral("Gestione Magazzini"));
  optage = make<QRadioButton>(QStringLiteral("optage"));
  optage->setText(QStringLiteral("Per un trasportatore"));
  optgen = make<QRadioButton>(QStringLiteral("optgen"));
  optgen->setText(QStringLiteral("Per tutti i trasportatori"));
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo1->setFont(QFont(QStringLiteral("Courier New")));
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  data1w = make<QLineEdit>(QStringLiteral("data1w"));
  takeDates(data1w);
  data2w = make<QLineEdit>(QStringLiteral("data2w"));
  takeDates(data2w);
  codar1w = make<QLineEdit>(QStringLiteral("codar1w"));
  // Qt cuts longer text to this length even when code sets it, so an item code put here by
  // enterPressed() or a lookup is held to 15 characters as well.
  codar1w->setMaxLength(15);
  desar1w = make<QLineEdit>(QStringLiteral("desar1w"));
  codar2w = make<QLineEdit>(QStringLiteral("codar2w"));
  codar2w->setMaxLength(15);
  desar2w = make<QLineEdit>(QStringLiteral("desar2w"));
  Option1 = make<QRadioButton>(QStringLiteral("Option1"));
  Option1->setText(QStringLiteral("Controllo Giacenze"));
  Option2 = make<QRadioButton>(QStringLiteral("Option2"));
  Option2->setText(QStringLiteral("Controllo Vendite"));
  Command2 = commandButton(*this, "Command2", QStringLiteral(" Elabora"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
  stopw = commandButton(*this, "stopw", QStringLiteral("Interrompi"));
  Label3 = make<QLabel>(QStringLiteral("Label3"));
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  arrangeBoxes();
  // These are the four boxes enterPressed() handles itself; the two description boxes stay out of
  // the order.
  setEntryOrder({data1w, data2w, codar1w, codar2w});
  connectKeys();
}

void sta13::arrangeBoxes() {
  auto* mode = new QVBoxLayout;
  mode->addWidget(optage);
  mode->addWidget(optgen);
  auto* carrierBox = new QVBoxLayout;
  carrierBox->addWidget(DBCombo1);
  QGridLayout* period = statsPeriodGrid(this, DBCombo2, data1w, data2w);
  auto* items = new QGridLayout;
  items->addWidget(new QLabel(QStringLiteral("Dall'Articolo"), this), 0, 0);
  items->addWidget(new QLabel(QStringLiteral("Descrizione"), this), 0, 1);
  items->addWidget(codar1w, 1, 0);
  items->addWidget(desar1w, 1, 1);
  items->addWidget(new QLabel(QStringLiteral("All'Articolo"), this), 2, 0);
  items->addWidget(new QLabel(QStringLiteral("Descrizione"), this), 2, 1);
  items->addWidget(codar2w, 3, 0);
  items->addWidget(desar2w, 3, 1);
  auto* kind = new QVBoxLayout;
  kind->addWidget(Option1);
  kind->addWidget(Option2);
  // Qt makes radio buttons that share a parent exclude one another. The mode pair and the kind
  // pair therefore go into separate frames: under one parent, choosing a kind would clear the
  // mode.
  auto* modeFrame = statsFrame(this, QString(), mode);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(labeltitolo);
  auto* top = new QHBoxLayout;
  top->addWidget(modeFrame);
  top->addWidget(statsFrame(this, QStringLiteral("Selezionare il Trasportatore"), carrierBox), 1);
  layout->addLayout(top);
  layout->addWidget(statsFrame(this, QStringLiteral("Selezionare il periodo"), period));
  layout->addWidget(statsFrame(this, QStringLiteral("Articoli"), items));
  layout->addWidget(statsFrame(this, QStringLiteral("Tipo Elaborazione"), kind));
  layout->addWidget(Label3);
  layout->addWidget(ProgressBar1);
  layout->addLayout(buttonRow({Command2, stopw}, Command6));
}

void sta13::connectKeys() {
  // Showing the list picks nobody: carrier_ keeps its value until a row is chosen, and elabora()
  // refuses to run while the list shows and carrier_ is still 700.
  connect(optage, &QRadioButton::clicked, this, [this] { DBCombo1->show(); });
  // Resetting the carrier and hiding the list belong together. With the list left visible,
  // elabora() would take 700 for a missing choice instead of a run over all carriers.
  connect(optgen, &QRadioButton::clicked, this, [this] {
    carrier_ = kAllCarriers;
    DBCombo1->hide();
  });
  // `activated` fires on the user's picks only, so filling the list or clearing its index in
  // onLoad() does not run chooseCarrier().
  connect(DBCombo1, &QComboBox::activated, this, [this](int row) { chooseCarrier(row); });
  connect(DBCombo2, &QComboBox::activated, this, [this](int row) { chooseYear(row); });
  connect(Command2, &QPushButton::clicked, this, [this] { elabora(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

// Puts the form in its all-carriers state: carrier_ is 700 and the list is hidden, so pressing
// Elabora without touching the mode buttons runs for every carrier.
void sta13::onLoad() {
  WorkingState& ws = ctx_.ws();
  registerCaller(ws, callerEntry::sta13);
  carrier_ = kAllCarriers;
  // The year already being worked on wins; only when it is 0 does the clock's year take its place,
  // and the result is written back for other forms.
  const int year = ws.annolav != 0 ? ws.annolav : ctx_.clock().today().year();
  ws.annolav = year;
  ws.clisel = 0;
  DBCombo1->clear();
  if (db::Database* data = ctx_.dataDb()) {
    // The name is the visible text and the code travels as the row's item data, from which
    // chooseCarrier() reads it back; two carriers of the same name thus stay distinct.
    for (auto rs = db::Recordset::query(*data, QStringLiteral("SELECT codtra, dsctraspo FROM trasportatori "
                                                                "ORDER BY dsctraspo"));
         !rs.eof(); rs.moveNext())
      DBCombo1->addItem(rs.text(QStringLiteral("dsctraspo")), qlonglong(rs.number(QStringLiteral("codtra"))));
  }
  // Qt selects the first row added to an empty list. Without this the first carrier would look
  // chosen while carrier_ is still 700.
  DBCombo1->setCurrentIndex(-1);
  fillStatsYears(*DBCombo2, ctx_.clientDb(), year);
  Label3->hide();
  ProgressBar1->hide();
  stopw->hide();
  DBCombo1->hide();
}

// A negative row means no selection and leaves the earlier carrier in place.
void sta13::chooseCarrier(int row) {
  if (row < 0) return;
  carrier_ = int32_t(DBCombo1->itemData(row).toLongLong());
  // The name is cut or filled to exactly 35 characters: one of 12 gets 23 blanks after it.
  carrierName_ = DBCombo1->itemText(row).left(35).leftJustified(35, u' ');
}

void sta13::chooseYear(int row) { fillStatsPeriod(*data1w, *data2w, DBCombo2->itemText(row).toInt()); }

// For the boxes named here Enter moves the focus itself and returns false; any other field goes to
// the base form.
bool sta13::enterPressed(QWidget* field) {
  if (field == codar1w) {
    // One item proposed as the whole range.
    codar2w->setText(codar1w->text());
    // The description is copied with the code so that the second pair of boxes does not describe
    // another item. Both can still be overtyped to widen the range.
    desar2w->setText(desar1w->text());
    codar2w->setFocus();
    return false;
  }
  if (field == codar2w) {
    Option1->setFocus();
    return false;
  }
  if (field == data1w || field == data2w) {
    // The cast holds because the test above admits only the two date boxes, both QLineEdit.
    static_cast<QLineEdit*>(field)->setStyleSheet(QStringLiteral("background: rgb(255,255,0)"));
    (field == data1w ? static_cast<QWidget*>(data2w) : codar1w)->setFocus();
    return false;
  }
  return Form::enterPressed(field);
}

// Opens the item lookup on what is already typed. "Art14" and "Art14b" tell the first item's box
// from the last's; any other field returns false, with nothing opened.
bool sta13::f3Pressed(QWidget* field) {
  if (field != codar1w && field != codar2w) return false;
  openLookupFor(*this, ctx_.ws(), callerEntry::sta13,
                field == codar1w ? QStringLiteral("Art14") : QStringLiteral("Art14b"),
                ItemLookupOpening{static_cast<QLineEdit*>(field)->text(), QString(), QString()});
  return true;
}

// Checks the choices, runs, then hands the result on. Nothing shared is written until the checks
// have passed, and the carrier and item only after a Done run.
void sta13::elabora() {
  // isVisibleTo() asks whether the list is hidden within this form, so the test does not depend on
  // the form itself being on screen.
  if (DBCombo1->isVisibleTo(this) && carrier_ == kAllCarriers) return messages().info(vanText(kVanChooseCarrier));
  // The test is on the optional, not on the number: a bound of 0, which means no bound, passes,
  // and only a missing value counts as a bad date.
  const std::optional<int32_t> from = periodBound(*this, data1w);
  if (!from) return messages().info(kMsgBadDate);
  const std::optional<int32_t> to = periodBound(*this, data2w);
  if (!to) return messages().info(kMsgBadDate);
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  WorkingState& ws = ctx_.ws();
  // Stored before the run because sta14 builds its caption from this year.
  ws.annolav = DBCombo2->currentText().toInt();
  VanSelection s;
  s.company = ws.codsoc;
  s.year = ws.annolav;
  s.carrier = carrier_;
  s.from = *from;
  s.to = *to;
  s.firstItem = codar1w->text();
  s.lastItem = codar2w->text();
  // With neither kind chosen this is false, so the run counts from the first day typed.
  s.stockControl = Option1->isChecked();

  // The lambda passes the bar's progress callback on to the run. It captures `s` and `data` by
  // reference, which is sound as long as run() finishes with it before returning.
  const VanRun run = RunningBar(ProgressBar1, stopw, Label3).run(
      [&](const RunStepReport& progress) { return runVanStock(*data, s, progress); });
  Label3->hide();
  // Every outcome but Done ends here. Stopped, OutOfRange and Failed leave the form open with its
  // choices for another try; NoInventory closes it.
  switch (run.outcome) {
    case VanOutcome::Stopped: return messages().info(vanText(kVanStopped));
    case VanOutcome::OutOfRange: return messages().critical(kStatsAmountOutOfRange);
    case VanOutcome::Failed: return reportFailedWrite(WriteAction::Save, data, vanText(kVanNotSaved));
    case VanOutcome::NoInventory:
      messages().critical(vanText(kVanNoInventory));
      close();
      return;
    case VanOutcome::Done: break;
  }
  // first() needs a non-empty list, so this relies on a Done run for one carrier always reporting
  // the inventory it started from.
  if (s.stockControl && s.carrier != kAllCarriers) messages().info(vanInventoryNotice(run.inventories.first()));
  ws.trasel = carrier_;
  // Same rule as for the range: a first item that is empty or starts with a blank sets no bound,
  // so the shared item keeps its earlier value.
  if (!s.firstItem.isEmpty() && !s.firstItem.startsWith(u' ')) ws.artsel = s.firstItem;
  // Every van's totals open in the general totals form, when the program
  // has it; otherwise in the detail form like one van's.
  // A van run counts no invoices nor notes: its totals name no kind.
  AgentStatsOpening opening{carrier_, {}, u' ', run.from, s.to};
  // carrierName_ can still hold a name picked before switching to all carriers, so it is passed on
  // only for a single one.
  if (carrier_ != kAllCarriers) opening.agentName = carrierName_;
  // Carrier 700 with "sta09" registered opens "sta09"; carrier 12, or 700 without that form, opens
  // "sta14".
  const QString result =
      carrier_ == kAllCarriers && forms().has(QStringLiteral("sta09")) ? QStringLiteral("sta09") : QStringLiteral("sta14");
  forms().show<AgentStatsResult>(result, opening);
  close();
}

// ---- sta14 -----------------------------------------------------------------

sta14::sta14(Context& ctx) : Form(ctx, QStringLiteral("sta14")), ctx_(ctx) {
  // A statistics run over what its boxes choose: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  Label4 = make<QLabel>(QStringLiteral("Label4"));
  Label4->setText(QStringLiteral("Trasportatore"));
  Label5 = make<QLabel>(QStringLiteral("Label5"));
  for (QLabel* l : {Label4, Label5}) {
    l->setStyleSheet(QStringLiteral("background: rgb(192,255,192); font-size: 12pt"));
  }
  // A fixed-pitch font keeps the dates in one place whatever the length of the name that
  // vanTitle() pads.
  Label5->setFont(QFont(QStringLiteral("Courier New")));
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  dbappoggio_ = statsResultGrid(*this, *flex1);
  utilew = displayBox(*this, "utilew");
  tcosw = displayBox(*this, "tcosw");
  totaw = displayBox(*this, "totaw");
  tmarw = displayBox(*this, "tmarw");
  tvalw = displayBox(*this, "tvalw");
  for (QLineEdit* box : {utilew, tcosw, totaw, tmarw, tvalw}) box->setAlignment(Qt::AlignRight);
  Command2 = pictureButton(*this, "Command2", QStyle::SP_FileDialogDetailedView, QStringLiteral("Stampa Fattura"),
                           QStringLiteral("Stampa "));
  Command3 = pictureButton(*this, "Command3", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita Programma"),
                           QStringLiteral("Uscita"));

  auto* band = new QHBoxLayout;
  band->addWidget(Label4);
  band->addWidget(Label5, 1);
  auto* totals = new QGridLayout;
  // Each caption and box pair takes two grid columns: place(0, 1, ...) puts the caption in column
  // 2 and the box in column 3.
  const auto place = [&](int row, int col, const QString& caption, QLineEdit* box) {
    totals->addWidget(new QLabel(caption, this), row, col * 2);
    totals->addWidget(box, row, col * 2 + 1);
  };
  place(0, 0, QStringLiteral("Inventariato"), utilew);
  place(0, 1, QStringLiteral("Totale caricato"), tcosw);
  place(1, 0, QStringLiteral(" Totale venduto"), totaw);
  place(1, 1, QStringLiteral("Giacenza"), tmarw);
  place(2, 0, QStringLiteral("Valore Magazzino"), tvalw);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Command2);
  bottom->addLayout(totals, 1);
  bottom->addWidget(Command3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(band);
  layout->addWidget(flex1, 1);
  layout->addLayout(bottom);
  resize(900, 600);

  connect(Command2, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command3, &QPushButton::clicked, this, [this] {
    // The reset to every carrier belongs to this button's click; it is not part of closing the
    // form.
    ctx_.ws().trasel = kAllCarriers;
    close();
  });
}

// openOn() must have been called before this, since the title comes from opening_. Its first day
// is the one the run really counted from, which may be the inventory's date.
void sta14::onLoad() {
  const WorkingState& ws = ctx_.ws();
  setWindowTitle(vanCaption(ws.codsoc, ws.dessoc.str(), ws.annolav));
  tabella();
  vedo();
  Label5->setText(vanTitle(opening_.agent, opening_.agentName.shown(), opening_.from, opening_.to));
}

// The boxes are emptied first, so that the early return for no database or no rows leaves them
// blank instead of showing old totals.
void sta14::tabella() {
  for (QLineEdit* box : {utilew, tcosw, totaw, tmarw, tvalw}) box->clear();
  db::Database* data = ctx_.dataDb();
  reloadGrid(*dbappoggio_, data, vanStockQuery());
  if (!data || dbappoggio_->rowCount() == 0) return messages().info(vanText(kStatsNothingForAgent));
  const VanTotals t = vanStockTotals(*data);
  utilew->setText(vanTotalText(t.inventoried));
  tcosw->setText(vanTotalText(t.loaded));
  totaw->setText(vanTotalText(t.sold));
  tmarw->setText(vanTotalText(t.stock));
  tvalw->setText(vanTotalText(t.value));
}

// Eight widths for the eight columns of vanStockQuery(), in its order; a column added there needs
// one here.
void sta14::vedo() { setGridWidths(*flex1, 300, {1000, 3400, 600, 1000, 1000, 1000, 1000, 1000}); }

void sta14::stampa() {
  if (statsPrinterConfirmed(*this, ctx_, vanText(kStatsAskPrinter))) stampaart();
}

void sta14::stampaart() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The totals are printed as the boxes show them, while the item rows are read again from the
  // table. A print therefore needs tabella() to have filled the boxes.
  const VanTotalTexts totals{utilew->text(), tcosw->text(), totaw->text(), tmarw->text(), tvalw->text()};
  print::printListing(ctx_, print::vanStockLayout(),
                      vanStockDocument(*data, ctx_.ws().codsoc, opening_.agentName.shown(), opening_.from,
                                       opening_.to, totals, ctx_.clock().now()));
}

// These strings are the names by which forms are looked up; sta13 opens its result as "sta14", so
// the two must agree.
void registerVanStockForms(Context& ctx) {
  registerForm<sta13>(ctx, "sta13");
  registerForm<sta14>(ctx, "sta14");
}

}  // namespace orva::stats
