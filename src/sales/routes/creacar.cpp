/*
 * Shows the truck load of one route in a grid, lets the user correct initial quantities or add
 * items, and prints the load or opens the form that closes the route. A click on a row chooses an
 * item and opens the quantity box; the typed value is mirrored in the grid at once but stored only
 * on Enter, on leaving the row or on closing the window. After each such write, caltot recomputes
 * the remainders, reloads the grid and refreshes the carton totals. Choosing another row therefore
 * has to wait until the pending quantity is dealt with.
 */
#include "sales/routes/creacar.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "items/card/ItemRecord.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/LabelledRows.h"
#include "platform/forms/MirroredGridModel.h"
#include "platform/format/ItalianDate.h"
#include "print/layouts/RouteLayouts.h"
#include "sales/routes/RouteMessages.h"
#include "sales/routes/RoutePrints.h"
#include "sales/routes/TruckLoad.h"
#include "sales/routes/gir03.h"
#include "platform/PlatformMessages.h"

namespace orva::sales {

namespace truck_load_form {

// Counted from 0 in the column order of the SELECT in reload; the two must change together.
constexpr int kInitialColumn = 2;  // Q_Iniziale

}  // namespace truck_load_form

creacar::creacar(Context& ctx) : Form(ctx, QStringLiteral("creacar")), ctx_(ctx) {
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  data1_ = new MirroredGridModel(this);
  data1_->setObjectName(QStringLiteral("Data1"));
  // Columns 2 to 6 are the five quantities of the SELECT in reload, from Q_Iniziale to Rimanenza;
  // the code, description and unit around them stay text.
  data1_->setNumberText(plainNumber, {2, 3, 4, 5, 6});
  setUpGrid(*flex1);
  flex1->setModel(data1_);

  qiw = displayBox(*this, "qiw");
  qgw = displayBox(*this, "qgw");
  qfw = displayBox(*this, "qfw");
  qvw = displayBox(*this, "qvw");
  totaw = displayBox(*this, "totaw");
  for (QLineEdit* box : {qiw, qgw, qfw, qvw, totaw}) box->setAlignment(Qt::AlignRight);
  Frame1 = labelledFrame(this, QStringLiteral("Totali cartoni uova"),
                         {{{QStringLiteral("Iniziale"), qiw},
                           {QStringLiteral("Giro"), qgw},
                           {QStringLiteral("Fabbisogno"), qfw},
                           {QStringLiteral("Venduto"), qvw},
                           {QStringLiteral("Rimanenza"), totaw}}});
  Frame1->setObjectName(QStringLiteral("Frame1"));

  quanw = entryBox(*this, "quanw", 15, Qt::AlignRight);
  Frame4 = labelledFrame(this, QStringLiteral("Inserire la quantita"), {{{QString(), quanw}}});
  Frame4->setObjectName(QStringLiteral("Frame4"));
  codarw = entryBox(*this, "codarw", 15);
  desartw = entryBox(*this, "desartw", 35);
  quantiw = entryBox(*this, "quantiw", 15, Qt::AlignRight);
  umw = entryBox(*this, "umw", 2);
  umw->setMaximumWidth(50);
  Command4 = pictureButton(*this, "Command4", QStyle::SP_DialogApplyButton, QStringLiteral("Inserisci"));
  Command5 = pictureButton(*this, "Command5", QStyle::SP_DialogCloseButton, QStringLiteral("Chiudi"));
  Frame7 = labelledFrame(this, QStringLiteral("Inserimento Articolo"),
                         {{{QStringLiteral("Codice"), codarw},
                           {QStringLiteral("Descrizione"), desartw},
                           {QStringLiteral("Quantità"), quantiw},
                           {QString(), umw},
                           {QString(), Command4},
                           {QString(), Command5}}});
  Frame7->setObjectName(QStringLiteral("Frame7"));

  Command1 = commandButton(*this, "Command1", QStringLiteral("Chiusura Giro"), QStringLiteral("Chiusura Giro"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Stampa "), QStringLiteral("Stampa carico"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Uscita"), QStringLiteral("Uscita Programma"));
  Command6 = commandButton(*this, "Command6", QStringLiteral("Inserimento Articolo"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(flex1, 1);
  auto* frames = new QHBoxLayout;
  frames->addWidget(Frame4);
  frames->addWidget(Frame7, 1);
  layout->addLayout(frames);
  layout->addWidget(Frame1);
  layout->addLayout(buttonRow({Command1, Command2, Command6}, Command3));
  resize(980, 600);
  setEntryOrder({codarw, quantiw});
  // The item added writes its code, description, quantity and unit; the
  // quantity typed for a row of the load is written as the row is left, or
  // by the closing.
  writesItsBoxes();

  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { clickRow(at.row()); });
  connect(flex1->verticalHeader(), &QHeaderView::sectionClicked, this, [this](int row) { clickRow(row); });
  // A click on the column headers names no row: -1 still settles a pending quantity and hides the
  // box, but chooses nothing.
  connect(flex1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int) { clickRow(-1); });
  // Only the grid cell follows the typing here; nothing is stored. An empty text is skipped, so
  // emptying the box does not blank the cell.
  connect(quanw, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (text.isEmpty() || chosenRow_ < 0) return;
    const int top = flex1->verticalScrollBar()->value();
    data1_->mirror(chosenRow_, truck_load_form::kInitialColumn, text);
    flex1->verticalScrollBar()->setValue(top);
  });
  // Qt sends textEdited for the user's typing only, so a box cleared by the program never counts
  // as typed. Deleting all the text lowers the flag again, and leaving the row then keeps the
  // stored quantity.
  connect(quanw, &QLineEdit::textEdited, this,
          [this](const QString& text) { quantityTyped_ = !text.trimmed().isEmpty(); });
  connect(Command4, &QPushButton::clicked, this, [this] { addItem(); });
  connect(Command5, &QPushButton::clicked, this, [this] { Frame7->hide(); });
  connect(Command6, &QPushButton::clicked, this, [this] { Frame7->show(); });
  connect(Command1, &QPushButton::clicked, this, [this] {
    // The closing always names this form's route, even when an earlier
    // closing form was left open.
    forms().open<gir03>(QStringLiteral("gir03"), RouteMoveOpening{route_, 0, {}});
  });
  connect(Command2, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command3, &QPushButton::clicked, this, [this] { close(); });
}

// The route has to be set before reload and caltot, as both select the load by it. The closing
// button is enabled only when the gir03 form is registered.
void creacar::onLoad() {
  const WorkingState& ws = ctx_.ws();
  route_ = opening_.route;
  reload();
  vedo();
  setWindowTitle(QStringLiteral("Gestione Carico Prodotti ") + QStringLiteral("  ") + QString::number(ws.codsoc) +
                 QStringLiteral("  ") + ws.dessoc.shown() + QStringLiteral("  ") + QString::number(ws.annolav) +
                 QStringLiteral(" ") + opening_.shownName());
  Frame4->hide();
  Frame7->hide();
  Command1->setEnabled(forms().has(QStringLiteral("gir03")));
  caltot();
}

// The model hands out rows in portions, so the loop fetches them all: the row checks and the
// restored scroll position then cover the whole load.
void creacar::reload() {
  reloadGrid(*data1_, ctx_.dataDb(),
             QStringLiteral("SELECT articoli AS Codice, descrizione AS Descrizione, qin AS Q_Iniziale, qgi AS Q_Giro, "
                            "qfa AS Fabbisogno, qco AS Venduto, qri AS Rimanenza, unita FROM carico WHERE agente = ? "
                            "ORDER BY unita DESC, articoli ASC"),
             {route_});
  while (data1_->canFetchMore()) data1_->fetchMore();
}

void creacar::vedo() { setGridWidths(*flex1, 250, {1000, 3500, 1000, 1000, 1000, 1000, 1000}); }

// Reacts only to changes of this route's own load, and to none while the route is 0. The key is
// built by the same function that announces a rebuilt load, so both sides agree on its form.
void creacar::recordChanged(const RecordChange& change) {
  const RecordChange own = truckLoadChange(route_);
  if (route_ != 0 && change.touches(own.table, own.key)) showStored([this] { caltot(); });
}

bool creacar::holdsUnsavedEdit() const {
  // A quantity typed for the chosen row is written by the closing itself
  // (or keeps the window open, refused): nothing to ask about.
  return editedBesides(quantityTyped_ ? quanw : nullptr);
}

// The remainders are stored first, because the grid and the carton totals are both read back from
// `carico`. When that write is refused, the grid and the boxes are left as they were.
void creacar::caltot() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The remaining quantities are the load's own figures, shown below.
  const WriteDoor door(*this, {});
  if (!recomputeRemaining(*data, route_)) {
    door.failed(WriteAction::Save, data, kMsgRouteWriteFailed);
    return;
  }
  // Reloading would lose the user's place in a long load, so the scroll position is taken before
  // and put back after.
  const int top = flex1->verticalScrollBar()->value();
  reload();
  flex1->verticalScrollBar()->setValue(top);
  const std::optional<CartonTotals> t = cartonTotals(*data, route_);
  if (!t) return;  // no load: the boxes keep what they show
  const QString pattern = QStringLiteral("###,###0.00");
  qiw->setText(formatNumber(t->initial, pattern));
  qgw->setText(formatNumber(t->route, pattern));
  qfw->setText(formatNumber(t->need, pattern));
  qvw->setText(formatNumber(t->sold, pattern));
  totaw->setText(formatNumber(t->remaining, QStringLiteral("###,##0.00")));
}

// The pending quantity is settled before the chosen row and item change, otherwise it would be
// stored under the newly clicked item. If it cannot be written, the old choice stays. The write
// reloads the grid, but its order depends on unit and code only, so a new quantity does not by
// itself move the clicked row.
void creacar::clickRow(int row) {
  if (!writeTypedQuantity()) return;
  Frame4->hide();
  if (row < 0 || row >= data1_->rowCount()) return;
  chosenRow_ = row;
  // The write goes by item code, not by row number, so it does not depend on where the row stands
  // in the grid.
  chosenItem_ = gridValue(*data1_, row, QStringLiteral("Codice")).toString();
  ctx_.ws().artsel = chosenItem_;
  // The box waits, empty, for the quantity of the row chosen.
  showRecord(
      [this] {
        const QSignalBlocker quiet(quanw);
        quanw->clear();
      },
      {quanw});
  Frame4->show();
  quanw->setFocus();
}

// Stores the box as the initial quantity of the chosen item. True means that nothing stands in the
// way of going on: the quantity was written, or no row is chosen. Text that is not a number keeps
// the box open with the focus and the quantity still pending.
bool creacar::agg_qta() {
  db::Database* data = ctx_.dataDb();
  if (chosenRow_ < 0) return true;
  const QString typed = quanw->text().trimmed().isEmpty() ? QStringLiteral("0") : quanw->text();
  const std::optional<Currency> quantity = parseTypedAmount(typed);
  if (!quantity) {
    messages().critical(kMsgNotNumeric);
    quanw->setFocus();
    return false;
  }
  // A store that refused was said so: the quantity is not kept waiting.
  quantityTyped_ = false;
  const WriteDoor door(*this, {quanw});
  const bool written = data && setInitialQuantity(*data, route_, chosenItem_, *quantity);
  if (!written) {
    door.failed(WriteAction::Save, data, kMsgRouteRowMissing);
    showRecord({}, {quanw});
  }
  // setInitialQuantity leaves the remainder as it was, so it is recomputed here. With initial 6,
  // need 4 and 3 sold, the row then shows 7. After a refusal, the reload replaces the mirrored
  // text with the stored quantity.
  caltot();
  Frame4->hide();
  return written;
}

// Without a pending quantity this succeeds at once, so an opened but untouched box never
// overwrites a stored quantity with 0.
bool creacar::writeTypedQuantity() { return !quantityTyped_ || agg_qta(); }

// A quantity that is not a number keeps the window open until it is corrected. A refused write
// also stops this attempt, but the quantity is then no longer pending, so the next attempt closes.
bool creacar::queryClose() { return writeTypedQuantity(); }

// Fills description and unit from the item master. An unknown code leaves both boxes as they are,
// so an item can also be described by hand. The description is cut to the 35 characters that
// `carico` holds.
void creacar::deart() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const std::optional<items::ItemRecord> item = items::readItem(*data, codarw->text().trimmed());
  if (!item) return;
  desartw->setText(item->desart.value_or(QString()).left(35));
  umw->setText(item->umart.value_or(QString()));
}

void creacar::addItem() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  if (codarw->text().trimmed().isEmpty()) {
    messages().critical(kMsgItemCodeEmpty);
    codarw->setFocus();
    return;
  }
  // An empty box counts as 0, so an item can join the load before its quantity is known.
  const QString typed = quantiw->text().trimmed().isEmpty() ? QStringLiteral("0") : quantiw->text();
  const std::optional<Currency> quantity = parseTypedAmount(typed);
  if (!quantity) {
    messages().critical(kMsgNotNumeric);
    quantiw->setFocus();
    return;
  }
  const QList<QWidget*> item{codarw, desartw, quantiw, umw};
  const WriteDoor door(*this, item);
  switch (addLoadItem(*data, route_, {codarw->text().trimmed(), desartw->text(), umw->text(), *quantity})) {
    case LoadItemAdd::Added: break;
    // The load holds the item already: nothing typed is left to add.
    case LoadItemAdd::AlreadyThere: showRecord({}, item); break;
    case LoadItemAdd::Failed: door.failed(WriteAction::Save, data, kMsgRouteWriteFailed); break;
  }
  // Runs after every outcome. A new row is stored with remainder 0, and this sets it: an initial 5
  // with no need and nothing sold becomes 5.
  caltot();
  Frame7->hide();
}

void creacar::stampa() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The load is of its route as it stands: it has no period of its own, and
  // a period another window chose is none of its.
  RouteListingHeader header;
  header.route = route_;
  header.routeName = opening_.shownName();
  header.companyName = ctx_.ws().dessoc.shown();
  header.today = ctx_.clock().today();
  // None means there is nothing to print; the user is told and no print is started.
  const std::optional<print::PrintedDocument> doc = truckLoadDocument(*data, header);
  if (!doc) {
    messages().info(kMsgLoadNothingToPrint);
    return;
  }
  // The load prints on the printer in use: the one last chosen for a print.
  printRouteListing(ctx_, print::truckLoadLayout(), *doc, {});
}

// Enter in the quantity box writes even when it is empty, storing 0, whereas leaving the row with
// an empty box writes nothing. The item boxes lead from code to quantity to the insert button, and
// any other field follows the base form.
bool creacar::enterPressed(QWidget* field) {
  if (field == quanw) {
    agg_qta();
  } else if (field == codarw) {
    // The code is put in capitals before the lookup, so the item master, the shared selection and
    // the later insert all use the same spelling.
    codarw->setText(codarw->text().toUpper());
    ctx_.ws().artsel = codarw->text();
    deart();
    quantiw->setFocus();
  } else if (field == quantiw) {
    Command4->setFocus();
  } else {
    return Form::enterPressed(field);
  }
  return false;
}

}  // namespace orva::sales
