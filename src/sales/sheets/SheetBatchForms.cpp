/*
 * Drives the windows that make a month's delivery sheets in one run and print them, and the window
 * that prints a stored number range again. In SheetBatchForm control goes from onLoad, through the
 * month and route choice, to seleziona, which fills stops_, and then to creo_ddc, which hands the
 * ticked stops to createSheets and the new keys to printCreated. The grid and stops_ match row for
 * row, while the ticks live in the grid alone. creaddc3 makes nothing: it goes from a typed range
 * to storedSheets and its print. Both start by preparing the shared working state for the DDC
 * type.
 */
#include "sales/sheets/SheetBatchForms.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "app/company/WorkingYearCounter.h"
#include "documents/Numbering.h"
#include "platform/db/Recordset.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/QueryGrid.h"
#include "platform/forms/RunningBar.h"
#include "sales/sheets/DeliverySheet.h"
#include "sales/sheets/SheetMessages.h"
#include "sales/SalesMessages.h"

namespace orva::sales {

namespace sheet_batch_form {

// No is the preset answer and whatever comes back other than Yes counts as a refusal, so a key
// pressed by habit starts no run and no print.
bool confirmed(MessageService& messages, const QString& question) {
  return messages.show({question, kTitleBatch, MsgIcon::Critical, MsgButtons::YesNo, MsgAnswer::No}) ==
         MsgAnswer::Yes;
}

QLabel* banner(QWidget* parent) {
  auto* label = new QLabel(QStringLiteral(" Creazione DdC e Stampa "), parent);
  label->setObjectName(QStringLiteral("Label5"));
  QFont f = label->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 4);
  label->setFont(f);
  return label;
}

QGroupBox* framed(QWidget* parent, const QString& caption, QWidget* inside) {
  auto* frame = new QGroupBox(caption, parent);
  auto* l = new QHBoxLayout(frame);
  l->addWidget(inside);
  return frame;
}

// The working year, today's when none is set; "DDC" and its series in
// hand; no month and no route chosen yet.
void prepareSheetType(Context& ctx) {
  // The year by which sheets are numbered and found is read from ws later on, so a 0 is replaced
  // before a form uses it.
  WorkingState& ws = ctx.ws();
  if (ws.annolav == 0) ws.annolav = ctx.clock().today().year();
  ws.trasel = 0;
  ws.agesel = 0;
  ws.docsel = app::doccode::kDdc;
  if (db::Database* data = ctx.dataDb()) {
    if (const auto type = app::readDocumentType(*data, app::doccode::kDdc)) {
      // numsel keeps what it had when the type is missing or its series is blank.
      if (!type->series.toString().trimmed().isEmpty()) ws.numsel.assignVariant(type->series);
    }
  }
}

}  // namespace sheet_batch_form

// Builds boxes, layout and connections and reads nothing from the database: the counter, the
// agents and the month names are put in by onLoad. Beside the name, the derived forms differ in
// print, which receives the new keys, and in printsPlate, which says whether a missing carrier
// counts as a gap.
SheetBatchForm::SheetBatchForm(Context& ctx, const QString& name, SheetPrintRun print, bool printsPlate)
    : Form(ctx, name), ctx_(ctx), print_(std::move(print)), printsPlate_(printsPlate) {
  // A run over what its boxes choose: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  using namespace sheet_batch_form;
  Label5 = banner(this);
  primow = displayBox(*this, "primow");
  annow = displayBox(*this, "annow");
  ultimow = displayBox(*this, "ultimow");
  for (QLineEdit* box : {primow, annow, ultimow}) {
    QFont f = box->font();
    f.setBold(true);
    box->setFont(f);
  }
  primow->setStyleSheet(QStringLiteral("background: #c0ffc0; color: blue;"));
  annow->setStyleSheet(QStringLiteral("background: #ffe0c0; color: red;"));
  ultimow->setStyleSheet(QStringLiteral("background: #ffe0c0; color: red;"));
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  DBCombo2->setMinimumContentsLength(12);
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo1->setMinimumContentsLength(25);
  Label22 = new QLabel(QStringLiteral("Trasportatore/Agente"), this);
  Label22->setObjectName(QStringLiteral("Label22"));
  Option1 = make<QRadioButton>(QStringLiteral("Option1"));
  Option1->setText(QStringLiteral("Tutti"));
  Option2 = make<QRadioButton>(QStringLiteral("Option2"));
  Option2->setText(QStringLiteral("Singolo"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Seleziona Clienti"));
  Command1 = commandButton(*this, "Command1", QStringLiteral("Crea D.d.C."));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Uscita"), QStringLiteral("Uscita"));
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, 50004);
  ProgressBar1->setTextVisible(false);
  Command4 = commandButton(*this, "Command4", kCaptionStopRun);
  DBGrid1 = make<QTableView>(QStringLiteral("DBGrid1"));
  // The labels follow the order of GridColumn, from kCode to kTick, and showStops appends its
  // cells in that order too; a new column has to go into all three places.
  model_ = new QStandardItemModel(0, kColumns, this);
  model_->setHorizontalHeaderLabels({QStringLiteral("Codice"), QStringLiteral("Ragione Sociale"),
                                     QStringLiteral("Sede"), QStringLiteral("Sede di Consegna"),
                                     QStringLiteral("Giro"), QStringLiteral("Seq"), QStringLiteral("Stampa")});
  DBGrid1->setModel(model_);
  // Read-only rows, whole rows chosen, and Tab going on to the buttons.
  setUpGrid(*DBGrid1);
  DBGrid1->verticalHeader()->hide();
  DBGrid1->setColumnWidth(kName, 220);
  DBGrid1->setColumnWidth(kSiteName, 220);
  Label2 = new QLabel(kLabelFilePrepared, this);
  Label2->setObjectName(QStringLiteral("Label2"));

  auto* monthYear = new QGroupBox(QStringLiteral("Mese e Anno"), this);
  {
    auto* g = new QHBoxLayout(monthYear);
    g->addWidget(new QLabel(QStringLiteral("Mese "), monthYear));
    g->addWidget(DBCombo2);
    g->addWidget(new QLabel(QStringLiteral("Anno"), monthYear));
    g->addWidget(annow);
  }
  auto* routes = new QGroupBox(QStringLiteral("Selezione Trasportatore/Agente"), this);
  {
    auto* g = new QHBoxLayout(routes);
    g->addWidget(Option1);
    g->addWidget(Option2);
    g->addWidget(Label22);
    g->addWidget(DBCombo1, 1);
  }
  auto* numbers = new QHBoxLayout;
  numbers->addWidget(framed(this, QStringLiteral("Primo DdC disponibile"), primow));
  numbers->addWidget(monthYear, 1);
  numbers->addWidget(framed(this, QStringLiteral("Ultimo DdC creato"), ultimow));
  auto* progress = new QHBoxLayout;
  progress->addWidget(ProgressBar1, 1);
  progress->addWidget(Command4);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label5);
  layout->addLayout(numbers);
  layout->addWidget(routes);
  layout->addWidget(DBGrid1, 1);
  layout->addLayout(progress);
  layout->addWidget(Label2);
  layout->addLayout(buttonRow({Command3, Command1}, Command2));

  // activated comes from a choice the user makes, not from setCurrentIndex, so the -1 that onLoad
  // sets does not reach monthChosen or routeChosen.
  connect(DBCombo2, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { monthChosen(row); });
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { routeChosen(row); });
  // Option2 needs no connection of its own: the two buttons share a parent and exclude each other,
  // so choosing "Singolo" unchecks Option1 and brings the route box into view.
  connect(Option1, &QRadioButton::toggled, this, [this](bool all) {
    Label22->setVisible(!all);
    DBCombo1->setVisible(!all);
  });
  connect(Command3, &QPushButton::clicked, this, [this] { seleziona(); });
  connect(Command1, &QPushButton::clicked, this, [this] { creo_ddc(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
  setWindowTitle(QStringLiteral("Utilità"));
  resize(760, 560);
}

// Puts the form back to its opening state. stops_ has to be emptied before showStops and
// setRunning, since the first draws its rows from it and the second decides by it whether Command1
// may be on.
void SheetBatchForm::onLoad() {
  sheet_batch_form::prepareSheetType(ctx_);
  const WorkingState& ws = ctx_.ws();
  month_ = 0;
  route_.reset();
  annow->setText(QString::number(ws.annolav));
  DBCombo2->clear();
  for (int month = 1; month <= 12; ++month) DBCombo2->addItem(sheetMonthName(month), month);
  DBCombo2->setCurrentIndex(-1);
  DBCombo1->clear();
  if (db::Database* data = ctx_.dataDb()) {
    auto agents =
        db::Recordset::query(*data, QStringLiteral("SELECT codage, dscagente FROM agenti ORDER BY dscagente"), {});
    for (; !agents.eof(); agents.moveNext())
      DBCombo1->addItem(agents.text(QStringLiteral("dscagente")).trimmed(),
                        qlonglong(agents.number(QStringLiteral("codage"))));
  }
  DBCombo1->setCurrentIndex(-1);
  Option1->setChecked(true);
  // toggled is sent on a change alone, so a load that finds Option1 already checked gets no
  // signal; the hiding is therefore done here as well.
  Label22->hide();
  DBCombo1->hide();
  Label2->hide();
  Command3->show();
  Command1->setEnabled(false);
  stops_.clear();
  showStops();
  setRunning(false);
  showCounter();
}

// The counter's last number and the next; both empty when the year has no counter.
void SheetBatchForm::showCounter() {
  const WorkingState& ws = ctx_.ws();
  // Cleared before the checks, so that a missing database, type or counter leaves no number from
  // an earlier showing.
  primow->clear();
  ultimow->clear();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const std::optional<app::DocumentType> type = app::readDocumentType(*data, app::doccode::kDdc);
  if (!type) return;
  const documents::CounterKey counter = app::workingYearCounter(ws, type->series.toString().trimmed());
  if (const std::optional<int32_t> last = documents::Numbering(*data).lastNumber(counter)) {
    ultimow->setText(QString::number(*last));
    // A counter standing at 120 shows 120 in ultimow and 121 here.
    primow->setText(QString::number(*last + 1));
  }
}

// A row without data, such as -1, reads as 0 and is passed over, so month_ holds 0 or a month from
// 1 to 12 and seleziona can test for 0 alone.
void SheetBatchForm::monthChosen(int row) {
  const int month = DBCombo2->itemData(row).toInt();
  if (month < 1 || month > 12) return;
  month_ = month;
}

void SheetBatchForm::routeChosen(int row) {
  if (row < 0) return;
  route_ = int32_t(DBCombo1->itemData(row).toLongLong());
  WorkingState& ws = ctx_.ws();
  ws.agesel = *route_;
  ws.trasel = *route_;
}

// When the year, month or route is lacking, the earlier list and its ticks stay as they were; past
// those checks the list is replaced and the ticks start over. The month plays no part in finding
// the stops: it is asked for here because creo_ddc passes month_ on without a check of its own.
void SheetBatchForm::seleziona() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  if (ctx_.ws().annolav == 0) {
    messages().critical(documents::NumberingTexts().zeroYear);
    return;
  }
  if (month_ == 0) {
    messages().critical(kMsgBatchNoMonth);
    return;
  }
  // "Tutti" is every route, whatever route was picked before.
  const bool oneRoute = Option2->isChecked();
  if (oneRoute && !route_) {
    messages().critical(kMsgNoCarrierChosen);
    return;
  }
  stops_ = selectSheetStops(*data, oneRoute ? route_ : std::nullopt);
  showStops();
  Command1->setEnabled(!stops_.empty());
  messages().info(kMsgBatchStopsSelected.arg(stops_.size()), kTitleBatch);
}

// Draws the grid anew from stops_, so ticks the user took away come back. Row n must stay the stop
// at index n, because tickedStops pairs them by position.
void SheetBatchForm::showStops() {
  model_->removeRows(0, model_->rowCount());
  for (const MasterStop& s : stops_) {
    QList<QStandardItem*> row;
    const auto cell = [&row](const QVariant& value) {
      auto* item = new QStandardItem;
      item->setData(value, Qt::DisplayRole);
      item->setEditable(false);
      row << item;
    };
    cell(s.stop.customer);
    cell(s.name.trimmed());
    cell(s.stop.site);
    cell(s.siteName.trimmed());
    cell(s.stop.route);
    cell(s.sequence);
    auto* tick = new QStandardItem;
    tick->setCheckable(true);
    tick->setCheckState(Qt::Checked);
    tick->setEditable(false);
    row << tick;
    model_->appendRow(row);
  }
}

// Keeps the order of the list, which is the order the sheets are numbered in. Of three rows with
// the second unticked, stops_[0] and stops_[2] go on.
std::vector<MasterStop> SheetBatchForm::tickedStops() const {
  std::vector<MasterStop> ticked;
  for (int row = 0; row < model_->rowCount() && row < int(stops_.size()); ++row)
    if (model_->item(row, kTick)->checkState() == Qt::Checked) ticked.push_back(stops_[size_t(row)]);
  return ticked;
}

void SheetBatchForm::setRunning(bool running) {
  ProgressBar1->setVisible(running);
  Command4->setVisible(running);
  // Command1 needs stops as well as an idle form; without that test the setRunning(false) in
  // onLoad would turn it on over an empty list.
  for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Command3, DBGrid1, DBCombo1, DBCombo2})
    w->setEnabled(!running && (w != Command1 || !stops_.empty()));
}

// With nothing ticked it ends without a word. The month used is the one chosen last, even if it
// was changed after the list was drawn.
void SheetBatchForm::creo_ddc() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const std::vector<MasterStop> ticked = tickedStops();
  if (ticked.empty()) return;
  if (!sheet_batch_form::confirmed(messages(), kAskBatchCreate.arg(ticked.size()))) return;
  const WorkingState& ws = ctx_.ws();
  // The three numbers are copied before the run, so it keeps the company, year and month it
  // started with even if ws changes meanwhile.
  const SheetBatchRequest request{ws.codsoc, ws.annolav, month_};
  setRunning(true);
  // While the run repaints between stops, only its stop button answers:
  // no other form writes inside the run's transaction.
  const SheetBatchResult result = RunningBar(ProgressBar1, Command4).run(
      [&](const RunStepReport& progress) { return createSheets(*data, request, ticked, progress); });
  setRunning(false);
  switch (result.outcome) {
    case SheetBatchOutcome::Refused: messages().critical(result.refusal); return;
    case SheetBatchOutcome::Stopped: messages().info(kMsgBatchStopped); return;
    case SheetBatchOutcome::Failed: reportFailedWrite(WriteAction::Save, data, kMsgBatchFailed); return;
    case SheetBatchOutcome::Made: break;
  }
  for (const RouteStopRefusal& refusal : result.refusals) messages().critical(refusal.message, refusalTitle(refusal));
  // Comes before the return for an empty result, so the boxes follow the counter even when no
  // sheet was made.
  showCounter();
  if (result.created.empty()) {
    if (result.alreadyMade > 0) messages().critical(kMsgBatchAllMade);
    return;
  }
  if (result.alreadyMade > 0) messages().info(kMsgBatchSomeMade.arg(result.alreadyMade));
  Label2->show();
  Command3->hide();
  // created is in numbering order, so its last key carries the highest number.
  ultimow->setText(QString::number(result.created.back().number));
  if (sheet_batch_form::confirmed(messages(), kAskBatchPrint.arg(result.created.size())))
    printCreated(result.created);
}

void SheetBatchForm::printCreated(const std::vector<documents::DocumentKey>& sheets) {
  reportSheetPrintGaps(ctx_, sheets, printsPlate_);
  // Calling an empty std::function throws, so a form given no print still makes the sheets and
  // leaves the printing out.
  if (print_) print_(ctx_, sheets);
}

// The false leaves the carrier's plate out of the gaps, so a missing carrier is not reported for
// these sheets; creaddc2 passes true.
creaddc::creaddc(Context& ctx) : SheetBatchForm(ctx, QStringLiteral("creaddc"), printNineColumnSheets, false) {}

creaddc2::creaddc2(Context& ctx, SheetPrintRun print)
    : SheetBatchForm(ctx, QStringLiteral("creaddc2"), std::move(print), true) {}

void reportSheetPrintGaps(Context& ctx, const std::vector<documents::DocumentKey>& sheets, bool withPlate) {
  db::Database* data = ctx.dataDb();
  if (!data) return;
  for (const documents::DocumentKey& key : sheets)
    for (const QString& gap : sheetPrintGaps(*data, key, withPlate))
      ctx.messages().critical(gap, kTitleSheetGap.arg(key.number));
}

creaddc3::creaddc3(Context& ctx, SheetPrintRun print)
    : Form(ctx, QStringLiteral("creaddc3")), ctx_(ctx), print_(std::move(print)) {
  // A run over what its boxes choose: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  using namespace sheet_batch_form;
  Label5 = banner(this);
  Command1 = commandButton(*this, "Command1", QStringLiteral("Stampa."));
  primow = make<QLineEdit>(QStringLiteral("primow"));
  ultimow = make<QLineEdit>(QStringLiteral("ultimow"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Uscita"), QStringLiteral("Uscita"));
  auto* numbers = new QHBoxLayout;
  numbers->addWidget(framed(this, QStringLiteral("Dal numero"), primow));
  numbers->addWidget(framed(this, QStringLiteral("Al numero"), ultimow));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label5);
  layout->addLayout(numbers);
  layout->addLayout(buttonRow({Command1}, Command2));
  setEntryOrder({primow, ultimow});
  connect(Command1, &QPushButton::clicked, this, [this] { creo_ddc(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
  setWindowTitle(QStringLiteral("Utilità"));
}

void creaddc3::onLoad() {
  sheet_batch_form::prepareSheetType(ctx_);
  primow->clear();
  ultimow->clear();
  primow->setFocus();
}

// Company and year come from ws and the typed numbers bound the range, so a sheet of another year
// with the same number stays out.
void creaddc3::creo_ddc() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  bool fromOk = false, toOk = false;
  // toInt fails on empty text, on letters and on a number past 32 bits such as 3000000000, so the
  // one check below covers them.
  const int32_t from = primow->text().trimmed().toInt(&fromOk);
  const int32_t to = ultimow->text().trimmed().toInt(&toOk);
  if (!fromOk || !toOk) {
    messages().info(kMsgBatchBadRange);
    return;
  }
  if (!sheet_batch_form::confirmed(messages(), kAskBatchReprint)) return;
  const WorkingState& ws = ctx_.ws();
  const std::vector<documents::DocumentKey> sheets = storedSheets(*data, ws.codsoc, ws.annolav, from, to);
  if (sheets.empty()) {
    messages().info(kMsgSheetListEmpty);
    return;
  }
  reportSheetPrintGaps(ctx_, sheets, true);
  if (print_) print_(ctx_, sheets);
}

}  // namespace orva::sales
