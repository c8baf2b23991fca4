/*
 * Builds the route form, loads its defaults and carries a chosen route from the combo to the grid.
 * The constructor assembles the widgets and wires the signals; onLoad then puts the form in its
 * waiting state, with the grid hidden and the commands off. chooseRoute stores the route,
 * crea_sgiro has its stops built in the database, and showRoute reads them back through
 * reloadRoute, which also refreshes widths and stop counts. route_, chosen_ and typedAmount_ are
 * the state shared by these steps, and a route_ of 0 means that no route is chosen yet. Enter and
 * the Delete key are routed from here to the handlers that store or remove rows.
 */
#include "sales/routes/creaord.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Context.h"
#include "master/codes/CodeLists.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/LabelledRows.h"
#include "platform/forms/QueryGrid.h"
#include "sales/routes/RouteGridModel.h"
#include "sales/routes/RouteMessages.h"
#include "sales/SalesMessages.h"

namespace orva::sales {

creaord::creaord(Context& ctx) : Form(ctx, QStringLiteral("creaord")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Creazione Ordini  Clienti"));
  Label5 = titleLabel(*this, QStringLiteral("Label5"), QStringLiteral(" Creazione  Ordini "));
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  grid_ = new RouteGridModel(this);
  grid_->setObjectName(QStringLiteral("sgiro"));
  setUpGrid(*flex1);
  flex1->setSelectionBehavior(QAbstractItemView::SelectItems);
  flex1->setModel(grid_);
  // The filter lets eventFilter take the Delete key before the table view handles it.
  flex1->installEventFilter(this);
  invoices_ = new GridModel(this);
  invoices_->setObjectName(QStringLiteral("fatte"));
  invoices_->setDateColumns({QStringLiteral("Data")});
  invoices_->setNumberText([](double v) { return formatNumber(v, QStringLiteral("###,##0.00")); },
                           {3});

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label5);
  layout->addWidget(buildTop());
  auto* middle = new QHBoxLayout;
  middle->addWidget(flex1, 1);
  F_vendite = new QGroupBox(QStringLiteral("Fatture "), this);
  F_vendite->setObjectName(QStringLiteral("F_vendite"));
  vendite = make<QTableView>(QStringLiteral("vendite"), F_vendite);
  setUpGrid(*vendite);
  vendite->setModel(invoices_);
  Command12 = commandButton(*this, "Command12", QStringLiteral("USCITA"));
  auto* invoicesLayout = new QVBoxLayout(F_vendite);
  invoicesLayout->addWidget(vendite, 1);
  invoicesLayout->addWidget(Command12);
  F_vendite->setMinimumWidth(500);
  middle->addWidget(F_vendite);
  layout->addLayout(middle, 1);
  layout->addWidget(buildEntryFrames());
  layout->addWidget(buildTotals());
  layout->addLayout(buildButtons());
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, 50004);
  ProgressBar1->setTextVisible(false);
  Command14 = commandButton(*this, "Command14", kCaptionStopRun);
  Label2 = make<QLabel>(QStringLiteral("Label2"));
  Label2->setText(kLabelFilePrepared);
  Label2->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  // The run's row keeps its height while empty: the buttons above it do not
  // move when the bar or the notice shows.
  auto* runRow = new QWidget(this);
  auto* progress = new QHBoxLayout(runRow);
  progress->setContentsMargins(0, 0, 0, 0);
  progress->addWidget(ProgressBar1, 1);
  progress->addWidget(Command14);
  progress->addWidget(Label2);
  // Hidden children take no room in a layout, so the height comes from the stop button's size hint
  // and not from what happens to be visible.
  runRow->setMinimumHeight(Command14->sizeHint().height());
  layout->addWidget(runRow);
  resize(1180, 700);

  // activated fires on a choice made by the user, not on changes made by code, so filling the list
  // in onLoad builds no route.
  connect(DBCombo1, qOverload<int>(&QComboBox::activated), this, [this](int row) { chooseRoute(row); });
  connect(Option1, &QRadioButton::toggled, this, [this](bool on) { DBCombo1->setVisible(!on); });
  // The column travels as its caption, not its index, so clickCell does not depend on the order of
  // the columns in the query.
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) {
    clickCell(at.row(), grid_->record().fieldName(at.column()));
  });
  // The empty caption tells clickCell that the row's selector was clicked and not one of its
  // cells.
  connect(flex1->verticalHeader(), &QHeaderView::sectionClicked, this, [this](int row) { clickCell(row, QString()); });
  connect(flex1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int) { hideEntryFrames(); });
  // textEdited fires for typing but not for setText, so filling a box from code does not mark an
  // amount as waiting to be written. One pointer serves the three boxes: the last one typed into
  // is the one remembered, and emptying a box forgets it. The sequence box is left out, so a typed
  // sequence is not tracked as a pending amount.
  for (QLineEdit* box : {quanw, diffw, prezzow})
    connect(box, &QLineEdit::textEdited, this,
            [this, box](const QString& text) { typedAmount_ = text.trimmed().isEmpty() ? nullptr : box; });
  // Unlike textEdited above, textChanged also fires when code sets the text, so mirror runs for
  // both typed and filled-in values.
  connect(quanw, &QLineEdit::textChanged, this, [this] { mirror(quanw, RouteGridModel::kQuantity); });
  connect(diffw, &QLineEdit::textChanged, this, [this] { mirror(diffw, RouteGridModel::kSold); });
  connect(prezzow, &QLineEdit::textChanged, this, [this] { mirror(prezzow, RouteGridModel::kPrice); });
  connect(sgirow, &QLineEdit::textChanged, this, [this] { mirror(sgirow, RouteGridModel::kSequence); });
  connect(Command3, &QPushButton::clicked, this, [this] { Frame7->hide(); });
  connect(Command12, &QPushButton::clicked, this, [this] { F_vendite->hide(); });
  connect(Command1, &QPushButton::clicked, this, [this] { creo_ddc(); });
  connect(Command13, &QPushButton::clicked, this, [this] { eliminaDoppi(); });
  connect(Command5, &QPushButton::clicked, this, [this] { cancellaArticolo(); });
  connect(Command7, &QPushButton::clicked, this, [this] { eliminaCliente(); });
  connect(Command9, &QPushButton::clicked, this, [this] { caltot(); });
  connect(Command8, &QPushButton::clicked, this, [this] { cambioGiro(); });
  connect(Command6, &QPushButton::clicked, this, [this] { eliminaGiro(); });
  connect(Command11, &QPushButton::clicked, this, [this] { carico(); });
  connect(Command10, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
  // The item added to a stop writes its code, description and price; the
  // sequence, quantity, price and sold quantity typed for a row are written
  // into it.
  writesItsBoxes();
  // The route is chosen once per opening: the choice finds what the form
  // works on.
  notWritten({Option1, Option2}, NotWritten::Filter);
  notWritten({DBCombo1}, NotWritten::Search);
  // The dates of the documents "Crea Documenti" makes.
  notWritten({dataw, datafaw}, NotWritten::RunParameter);
}

// Returns the strip with the route choice and the dates. The frames keep their object names apart
// from their captions, so a caption can change without changing the name a widget is found by.
QWidget* creaord::buildTop() {
  auto* top = new QWidget(this);
  auto* row = new QHBoxLayout(top);
  row->setContentsMargins(0, 0, 0, 0);
  Frame2 = new QGroupBox(QStringLiteral("Selezione Giro/Agente"), top);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  // Both radio buttons have Frame2 as parent, which makes Qt treat them as exclusive: checking one
  // unchecks the other without a button group.
  Option2 = make<QRadioButton>(QStringLiteral("Option2"), Frame2);
  Option2->setText(QStringLiteral("Singolo"));
  Option1 = make<QRadioButton>(QStringLiteral("Option1"), Frame2);
  Option1->setText(QStringLiteral("Tutti"));
  auto* options = new QVBoxLayout(Frame2);
  options->addWidget(Option2);
  options->addWidget(Option1);

  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo1->setMinimumWidth(260);
  codtraw = displayBox(*this, "codtraw");
  codtraw->setMaximumWidth(80);
  Frame5 = labelledFrame(top, QStringLiteral("Giro/Agente"), {{{QString(), DBCombo1}, {QString(), codtraw}}});
  Frame5->setObjectName(QStringLiteral("Frame5"));

  annow = displayBox(*this, "annow");
  dataw = entryBox(*this, "dataw", 10);
  datafaw = entryBox(*this, "datafaw", 10);
  for (QLineEdit* box : {annow, dataw, datafaw}) box->setMaximumWidth(110);
  takeDates(dataw);
  takeDates(datafaw);
  Frame3 = labelledFrame(top, QStringLiteral("Mese e Anno"),
                         {{{QStringLiteral("Anno"), annow},
                           {QStringLiteral("Consegna del "), dataw},
                           {QStringLiteral("Data Fattura"), datafaw}}});
  Frame3->setObjectName(QStringLiteral("Frame3"));
  row->addWidget(Frame2);
  row->addWidget(Frame5, 1);
  row->addWidget(Frame3, 1);
  return top;
}

// Returns the strip of entry frames under the grid. They share one row and are hidden by onLoad
// until an entry is wanted.
QWidget* creaord::buildEntryFrames() {
  auto* strip = new QWidget(this);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(0, 0, 0, 0);
  // Makes a frame around a single right-aligned box. The box goes out through the pointer to the
  // member and the frame is the return value, so one call sets both fields, as Frame1 and sgirow
  // below. It has to run before the constructor connects these boxes.
  auto frame = [this, row](const char* name, const QString& title, QLineEdit** box, const char* boxName) {
    *box = entryBox(*this, boxName, 15, Qt::AlignRight);
    auto* f = labelledFrame(this, title, {{{QString(), *box}}});
    f->setObjectName(QString::fromLatin1(name));
    row->addWidget(f);
    return f;
  };
  Frame1 = frame("Frame1", QStringLiteral("Sequenza"), &sgirow, "sgirow");
  Frame4 = frame("Frame4", QStringLiteral("Inserire la quantita"), &quanw, "quanw");
  Frame6 = frame("Frame6", QStringLiteral("Inserire il Prezzo "), &prezzow, "prezzow");
  Frame8 = frame("Frame8", QStringLiteral("Inserire Differenze"), &diffw, "diffw");
  codarw = entryBox(*this, "codarw", 15);
  desartw = entryBox(*this, "desartw", 50);
  prezzo2w = entryBox(*this, "prezzo2w", 15, Qt::AlignRight);
  Command3 = pictureButton(*this, "Command3", QStyle::SP_DialogCloseButton, QStringLiteral("Chiudi"));
  Command4 = pictureButton(*this, "Command4", QStyle::SP_DialogApplyButton, QString());
  Frame7 = labelledFrame(this, QStringLiteral("Inserimento Articolo"),
                         {{{QStringLiteral("Codice"), codarw},
                           {QStringLiteral("Descrizione"), desartw},
                           {QStringLiteral("Prezzo Vendita"), prezzo2w},
                           {QString(), Command3},
                           {QString(), Command4}}});
  Frame7->setObjectName(QStringLiteral("Frame7"));
  row->addWidget(Frame7, 1);
  row->addStretch(0);
  // The description box is left out of the entry order: deart shows the description from the code,
  // so the clerk goes from the code to the price.
  setEntryOrder({codarw, prezzo2w});
  return strip;
}

// Returns the totals strip. The first three boxes are filled by caltot on request; the last three
// are refreshed by colore at each reload of the route.
QWidget* creaord::buildTotals() {
  auto* totals = new QWidget(this);
  auto* grid = new QGridLayout(totals);
  grid->setContentsMargins(0, 0, 0, 0);
  timpw = displayBox(*this, "timpw");
  tdiffw = displayBox(*this, "tdiffw");
  saldow = displayBox(*this, "saldow");
  totcliw = displayBox(*this, "totcliw");
  cntfw = displayBox(*this, "cntfw");
  cntbw = displayBox(*this, "cntbw");
  for (QLineEdit* box : {timpw, tdiffw, saldow, totcliw, cntfw, cntbw}) box->setAlignment(Qt::AlignRight);
  addLabelledRows(grid, totals, 0,
                  {{{QStringLiteral("Fatturato"), timpw},
                    {QStringLiteral("Venduto"), tdiffw},
                    {QStringLiteral("Differenza"), saldow},
                    {QStringLiteral("Totale Clienti"), totcliw},
                    {QStringLiteral("Fatture"), cntfw},
                    {QStringLiteral("DDT"), cntbw}}});
  return totals;
}

// Fills in the command buttons and returns their row. It must run before the constructor's connect
// calls and before commands() is used, since both read these pointers.
QLayout* creaord::buildButtons() {
  Command1 = pictureButton(*this, "Command1", QStyle::SP_FileDialogNewFolder, QString(), QStringLiteral("Crea Documenti"));
  Command13 = pictureButton(*this, "Command13", QStyle::SP_DialogResetButton, QString(),
                            QStringLiteral("Elimina clienti doppi"));
  Command5 = pictureButton(*this, "Command5", QStyle::SP_DialogDiscardButton, QString(), QStringLiteral("Cancella Articolo"));
  Command7 = pictureButton(*this, "Command7", QStyle::SP_TrashIcon, QString(), QStringLiteral("Elimina tutto il Cliente"));
  Command9 = pictureButton(*this, "Command9", QStyle::SP_FileDialogDetailedView, QString(), QStringLiteral("Conteggi"));
  Command8 = pictureButton(*this, "Command8", QStyle::SP_BrowserReload, QString(), QStringLiteral("Cambio Giro"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_TrashIcon, QString(), QStringLiteral("Elimina tutto il giro"));
  Command11 = pictureButton(*this, "Command11", QStyle::SP_DriveHDIcon, QString(), QStringLiteral("Carico"));
  Command10 = pictureButton(*this, "Command10", QStyle::SP_FileIcon, QString(), QStringLiteral("Stampa"));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
  return buttonRow({Command1, Command13, Command5, Command7, Command9, Command8, Command6, Command11, Command10},
                   Command2);
}

// Switches the whole command list at once. When enabling, Command10 is set a second time, after
// the loop, because the loop would otherwise leave the print button on even where no prt16 form is
// registered.
void creaord::enableCommands(bool enabled) {
  for (QPushButton* b : commands()) b->setEnabled(enabled);
  // The route sheet's print may not be part of the program.
  if (enabled) Command10->setEnabled(forms().has(QStringLiteral("prt16")));
}

// The single list of buttons that wait for a route and are locked during a document run. It
// includes Command2, so the exit button is locked by a run too; Command14 is not in it and stays
// usable to stop the run. A new command belongs here, or it stays enabled in both situations.
QList<QPushButton*> creaord::commands() const {
  return {Command1, Command13, Command5, Command7, Command9, Command8, Command6, Command11, Command10, Command2};
}

// Puts the form in its state before a choice: entry frames, grid and progress hidden, working
// state prepared, dates proposed and the focus on the route list.
void creaord::onLoad() {
  WorkingState& ws = ctx_.ws();
  annow->setText(QString::number(ws.annolav));
  for (QWidget* w : {static_cast<QWidget*>(Frame4), static_cast<QWidget*>(Frame6), static_cast<QWidget*>(Frame1),
                     static_cast<QWidget*>(Frame7), static_cast<QWidget*>(Frame8), static_cast<QWidget*>(F_vendite)})
    w->hide();
  // The document type must be set before the query below, which looks up its numbering by this
  // code. Without a database or a matching row, numsel keeps the value it had.
  ws.docsel = "ORDCLI";
  const QDate today = ctx_.clock().today();
  if (ws.annolav == 0) ws.annolav = today.year();
  if (db::Database* data = ctx_.dataDb()) {
    auto type = db::Recordset::query(*data, QStringLiteral("SELECT numeratore, dscdoc FROM tipodoc WHERE coddoc = ?"),
                                     {ws.docsel.str()});
    if (!type.eof()) {
      ws.numsel = type.text(QStringLiteral("numeratore"));
    }
  }
  // The list shows agents by name and carries the agent's code as item data, which chooseRoute
  // reads back as the route number.
  fillCodeList(DBCombo1, ctx_.dataDb(),
               QStringLiteral("SELECT codage AS code, dscagente AS shown FROM agenti ORDER BY dscagente"));
  Option2->setChecked(true);
  Label2->hide();
  DBCombo1->show();
  // Clears a route left in the working state by earlier work, so nothing counts as selected until
  // chooseRoute sets both fields.
  ws.trasel = 0;
  ws.agesel = 0;
  // Proposes delivery for the next day and invoicing for today. addDays rolls over month and year:
  // on 31 December the delivery date proposed is 1 January.
  dataw->setText(formatDate(today.addDays(1)));
  datafaw->setText(formatDate(today));
  ProgressBar1->hide();
  Command14->hide();
  flex1->hide();
  // The commands work on a route: they wait for one.
  for (QPushButton* b : commands()) b->setEnabled(b == Command8 || b == Command2);
  DBCombo1->setFocus();
}

// Takes the combo's row, not the route code. A row outside the list, such as -1 for no selection,
// changes nothing. The code goes to both agesel and trasel, because here the agent and the route
// are the same number.
void creaord::chooseRoute(int row) {
  if (row < 0 || row >= DBCombo1->count()) return;
  WorkingState& ws = ctx_.ws();
  const int32_t code = DBCombo1->itemData(row).toInt();
  ws.agesel = code;
  ws.trasel = code;
  codtraw->setText(QString::number(code));
  // Sequence 0 makes showRoute start at the first row that has a sequence, not at a position left
  // from before.
  seqini_ = 0;
  // An item whose data is missing or no number gives 0. The method stops here, before route_ is
  // touched, as 0 stands for no route.
  if (code == 0) return;
  // Both fields are set before crea_sgiro, which builds from route_; the name is kept for the load
  // and print forms opened later.
  route_ = code;
  routeName_ = DBCombo1->itemText(row);
  crea_sgiro();
}

// Checks the year, then the route, then builds the stops; the first check that fails gives its
// message and the build is skipped. The rows are shown and the commands enabled only after a
// successful build, so no command starts on a route that could not be built.
void creaord::crea_sgiro() {
  // The route rebuilt is shown below; what the rebuild writes is not
  // heard back as another's change.
  const WriteDoor door(*this, {});
  WorkingState& ws = ctx_.ws();
  flex1->show();
  db::Database* data = ctx_.dataDb();
  if (ws.annolav == 0) {
    messages().critical(kMsgYearZero);
  } else if (route_ == 0) {
    // No route chosen in this opening (the customer look-up may ask before
    // any): there is nothing to build.
    messages().critical(kMsgNoCarrierChosen);
  } else if (!data || !buildRouteStops(*data, route_)) {
    // Covers two cases, no database and a failed build; data may therefore be null when it is
    // handed on.
    door.failed(WriteAction::Save, data, kMsgRouteWriteFailed);
  } else {
    showRoute();
    enableCommands(true);
  }
  // Reached on every branch, refusals included. From here another route is chosen through
  // Command8, which onLoad leaves enabled.
  Frame5->setEnabled(false);
}

// The order matters: the scroll searches the rows that the reload has just read.
void creaord::showRoute() {
  reloadRoute();
  scrollToSequence(seqini_);
}

// Ignores changes to other tables or other routes, and everything before a route is chosen. For
// its own route it rebuilds the stops, then clears the three money boxes. The stop counts need no
// clearing, as the rebuild recounts them through colore.
void creaord::recordChanged(const RecordChange& change) {
  if (route_ == 0 || !change.touches(routeChange(route_).table, routeChange(route_).key)) return;
  showStored([this] {
    crea_sgiro();
    // The money totals were counted on rows that have changed since.
    for (QLineEdit* box : {timpw, tdiffw, saldow}) box->clear();
  });
}

bool creaord::holdsUnsavedEdit() const {
  // An amount typed for the chosen row is written by the closing itself (or
  // keeps the window open, refused): nothing to ask about.
  return editedBesides(typedAmount_);
}

// Reads the route's rows again without building stops, so it suits the moments after a row was
// written or removed. It keeps the clerk's chosen row where possible and finishes with widths and
// counts.
void creaord::reloadRoute() {
  const RouteQuery q = routeGridQuery(route_, ctx_.ws().codsoc);
  // The loop after this call fetches until the model has no more rows, because the search by id
  // below and scrollToSequence see only rows already loaded; a row further down would seem to be
  // missing.
  reloadGrid(*grid_, ctx_.dataDb(), q.sql, q.params);
  while (grid_->canFetchMore()) grid_->fetchMore();
  // A row chosen before the rows were read again is found again by its id.
  if (chosen_) {
    // Grid positions shift when rows come or go, so the row is matched by its id. With ids 7, 9
    // and 12 and 9 chosen, at becomes 1 and the loop ends; if 9 is gone, at stays -1.
    int at = -1;
    for (int r = 0; r < grid_->rowCount() && at < 0; ++r)
      if (gridValue(*grid_, r, RouteGridModel::kRowId).toLongLong() == chosen_->rowId) at = r;
    // The whole record is replaced, not just its position, so it follows the rows as read now.
    chosen_ = chosenAt(at);
  }
  // Runs after the rows are in, since the text columns are measured on their contents.
  vedo();
  colore();
}

// Scrolls to the first row, in grid order, whose sequence is at least the one asked for; rows with
// a null sequence are skipped. With 10, 20 and 30, asking for 15 shows 20 at the top, while asking
// for 40 leaves the view where it is.
void creaord::scrollToSequence(int sequence) {
  for (int r = 0; r < grid_->rowCount(); ++r) {
    const QVariant seq = gridValue(*grid_, r, RouteGridModel::kSequence);
    if (!seq.isNull() && seq.toInt() >= sequence) {
      flex1->scrollTo(grid_->index(r, 0), QAbstractItemView::PositionAtTop);
      return;
    }
  }
}

void creaord::vedo() {
  setGridWidths(*flex1, 250, {600, 2400, 2400, 400, 1500, 1500, 800, 2300, 600, 500, 500, 700});
  // Today's fonts are wider than the old grid's: names, addresses, sites and
  // descriptions show whole as far as a reasonable width goes.
  constexpr int kWidestText = 320;
  for (const QString& caption : {RouteGridModel::kName, QStringLiteral("Indirizzo"), RouteGridModel::kSiteName,
                                 QStringLiteral("Descrizione")}) {
    const int column = grid_->columnIndex(caption);
    // A caption the query does not return has no column index and is passed over.
    if (column < 0) continue;
    // Read before resizeColumnToContents, which overwrites the width.
    const int given = flex1->columnWidth(column);
    flex1->resizeColumnToContents(column);
    // The given width is the floor and the cap applies only to growth. With 160 given, contents of
    // 500 end at 320 and contents of 90 stay at 160; a given width of 400 stays 400.
    flex1->setColumnWidth(column, std::max(given, std::min(flex1->columnWidth(column), kWidestText)));
  }
  // The id column is hidden, not dropped, because reloadRoute finds the chosen row by it.
  const int rowId = grid_->columnIndex(RouteGridModel::kRowId);
  if (rowId >= 0) flex1->setColumnHidden(rowId, true);
}

// Widens the invoice columns in the same way as vedo, but for all columns and without a cap.
void creaord::vedo_ven() {
  setGridWidths(*vendite, 0, {1100, 1000, 2900, 1200});
  vendite->verticalHeader()->hide();
  for (int column = 0; column < invoices_->columnCount(); ++column) {
    const int given = vendite->columnWidth(column);
    vendite->resizeColumnToContents(column);
    vendite->setColumnWidth(column, std::max(given, vendite->columnWidth(column)));
  }
}

// The counts are queried from the database and not taken from the grid rows. Without a database
// the boxes show the default counts.
void creaord::colore() {
  db::Database* data = ctx_.dataDb();
  const RouteStopCounts counts = data ? countRouteStops(*data, route_) : RouteStopCounts{};
  totcliw->setText(QString::number(counts.stops));
  cntfw->setText(QString::number(counts.invoices));
  cntbw->setText(QString::number(counts.notes));
}

// Sends Enter to the action of the box it was pressed in. Boxes handled here return false without
// reaching the base class; other fields get the form's normal Enter.
bool creaord::enterPressed(QWidget* field) {
  if (field == quanw) agg_qta();
  else if (field == diffw) agg_dif();
  else if (field == prezzow) agg_pv();
  else if (field == sgirow) riordina();
  else if (field == codarw) {
    // Must come before deart, which takes the item to look up from artsel and not from the box.
    ctx_.ws().artsel = codarw->text();
    deart();
    prezzo2w->setFocus();
  } else if (field == prezzo2w) {
    carica();
  } else {
    return Form::enterPressed(field);
  }
  return false;
}

// Returning true for Delete consumes the key, so the table view does not see it. The event is cast
// to a key event only after its type is checked. Everything else goes to the base class.
bool creaord::eventFilter(QObject* watched, QEvent* event) {
  if (watched == flex1 && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    deleteRow();
    return true;
  }
  return Form::eventFilter(watched, event);
}

}  // namespace orva::sales
