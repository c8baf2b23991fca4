/*
 * Shows the rows of a price list and gathers the quantities typed against them in the model, not
 * in the table, so that a search can read other rows without losing them. The opening's list and
 * supplier become a filter in onLoad, and each later search runs within it. A search first
 * finishes the cell being typed, then reads the rows, then has vedo lay the columns out again. A
 * confirmation hands the held quantities to the document's writer; if they are written the grid
 * closes and opens the order's entry, otherwise it stays while it still holds a quantity.
 */
#include "items/pickgrids/ListPickGrid.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "documents/DocumentChange.h"
#include "platform/forms/InPlaceGrid.h"
#include "items/pickgrids/InventoryRowCheck.h"
#include "items/pickgrids/OrderListPicks.h"
#include "items/pickgrids/PickGridParts.h"
#include "items/pickgrids/PickGridRows.h"
#include "items/pickgrids/PickMessages.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianNumber.h"

namespace orva::items {

namespace list_pick_grid_detail {

// An index outside the row gives an invalid QVariant here, not a failure. inventoryRowRefusal lets
// that pass for the text cells but takes it as an emptied cell for the quantity.
QVariant cell(const InPlaceTableModel& model, const QVector<QVariant>& values, const char* field) {
  return values.value(model.fieldIndex(QString::fromLatin1(field)));
}

}  // namespace list_pick_grid_detail

// The form's name is chosen from the parameter because the base is built before kind_ is set.
// rowsTable() and priceField() read kind_, so they may be called only from the body on. supplier()
// is virtual and is left to onLoad, when the derived part exists.
ListPickGrid::ListPickGrid(Context& ctx, Kind kind)
    : Form(ctx, kind == Kind::Sale ? QStringLiteral("art07") : QStringLiteral("art07i")), ctx_(ctx), kind_(kind) {
  const QFont times(QStringLiteral("Times New Roman"));

  Label1 = pickLabel(this, "Label1", QStringLiteral("Listino  Articoli"));
  Label1->setFont(times);
  deslisw = listDescriptionBox(*this);
  deslisw->setFont(times);
  Label3 = pickLabel(this, "Label3", QStringLiteral("Ricerca x Codice "));
  codw = make<QLineEdit>(QStringLiteral("codw"));
  Label2 = pickLabel(this, "Label2", QStringLiteral("Ricerca  alfabetica"));
  ricw = make<QLineEdit>(QStringLiteral("ricw"));
  DBGrid1 = makePickGrid(*this, ctx, rowsTable(), &rows_);
  // The quantities typed are the grid's own, never the list rows'.
  rows_->holdField(QStringLiteral("Colli"));
  // A double click gives a quantity of 1; cells are typed into straight away.
  DBGrid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
  rows_->setCanAdd(true);
  rows_->setCanDelete(true);
  if (kind == Kind::Inventory) {
    // The check has three results: no refusal saves the row, a refusal with text shows it and
    // keeps the row unsaved, and an empty refusal does the same silently. An empty "desart"
    // therefore brings a message, while a cleared "Colli" brings none.
    rows_->setRowCheck([this](const QVector<QVariant>& values) {
      using list_pick_grid_detail::cell;
      const std::optional<QString> refusal = inventoryRowRefusal(
          {cell(*rows_, values, "desart"), cell(*rows_, values, "umart"), cell(*rows_, values, "imbart"),
           cell(*rows_, values, priceField()), cell(*rows_, values, "ivart"), cell(*rows_, values, "Colli")});
      if (!refusal) return true;
      if (!refusal->isEmpty()) messages().show({*refusal, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
      return false;
    });
  }
  Command1 = make<QPushButton>(QStringLiteral("Command1"));
  Command1->setText(QStringLiteral("Confermi "));
  Cmdesc = make<QPushButton>(QStringLiteral("Cmdesc"));
  Cmdesc->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  Cmdesc->setToolTip(QStringLiteral("Uscita"));

  layOutPickGrid(*this, {Label1, deslisw, Label3, codw, Label2, ricw, DBGrid1, Command1, Cmdesc});

  setEntryOrder({codw, ricw});
  // Its boxes search the list; what it writes are the quantities typed in
  // the grid, into the document it serves (see holdsUnsavedEdit).
  writesNoBoxes();

  // A click is told from the first half of a double click by waiting for it.
  click_ = new QTimer(this);
  // Acting on the first click at once would read the whole list again, and the second click of the
  // pair could then land on another row.
  click_->setSingleShot(true);
  click_->setInterval(QApplication::doubleClickInterval());
  connect(click_, &QTimer::timeout, this, [this] { gridClicked(); });
  connect(DBGrid1, &QAbstractItemView::clicked, this, [this] { click_->start(); });
  connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& at) {
    click_->stop();
    gridDoubleClicked(at.row());
  });
  connect(codw, &QLineEdit::textChanged, this, [this] { codeSearch(); });
  connect(ricw, &QLineEdit::textChanged, this, [this] { descriptionSearch(); });
  connect(Command1, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] { close(); });
}

// The sale grid feeds a customer order; the other one a supplier's order,
// whatever its rows are called elsewhere.
PickCaption ListPickGrid::caption() const {
  if (kind_ == Kind::Sale) return {QStringLiteral("Immissione Vendita"), QStringLiteral("Ordine Cliente")};
  return {QStringLiteral("Immissione Articoli"), QStringLiteral("Ordine Fornitore")};
}

// Reads opening_, so openOn must have run before. The filter has to be in place before
// showWholeList reads the first rows.
void ListPickGrid::onLoad() {
  setWindowTitle(pickGridCaption(caption(), opening_.doc));
  db::Database* db = ctx_.dataDb();
  // A supplier's list shows only that supplier's items.
  if (supplier().trimmed().isEmpty()) rows_->setFilter({QStringLiteral("codlis")}, {opening_.list});
  else rows_->setFilter({QStringLiteral("codlis"), QStringLiteral("desfor")}, {opening_.list, listRowSupplier(supplier())});
  showWholeList();
  if (const std::optional<QString> description =
          priceListDescription(db, opening_.list, stockedOnly() ? QStringLiteral("fistini") : QStringLiteral("listini")))
    deslisw->setText(*description);
}

// Called after each reading of the rows, as the columns depend on how they were reached. The sale
// grid opens on "przpub" with barcode and cost; once a search box changes, the price is "przart"
// and those two are left out. The inventory grid shows "cobart" in both cases.
void ListPickGrid::vedo() {
  const bool sale = kind_ == Kind::Sale;
  const char* price = sale && openingColumns_ ? "przpub" : priceField();
  QList<GridColumn> columns{{"Colli", sale ? "Quantita" : "Colli", 600, false},
                            {"codart", "Codice", 700, true},
                            {"desart", "Descrizione", 4200, true},
                            {"umart", "UnitaM", 600, true},
                            {"imbart", "Imballo", 600, true},
                            {price, "Prezzo", 900, true},
                            {"ivart", "Iva", 400, true},
                            {"desfor", "Fornitore", 2600, true}};
  if (sale && openingColumns_) columns << GridColumn{"ea1art", nullptr, 0, false} << GridColumn{"cofart", nullptr, 0, false};
  arrangeGridColumns(*DBGrid1, *rows_, columns);
  fitPickColumns(*DBGrid1);
}

void ListPickGrid::showWholeList() {
  // With its signals on, clearing a box that holds text would start its own search, which reads
  // the rows again and turns openingColumns_ off.
  for (QLineEdit* search : {codw, ricw}) {
    const QSignalBlocker quiet(search);
    search->clear();
  }
  openingColumns_ = true;
  showPickRows(*rows_, listRows::all(stockedOnly()));
  vedo();
}

int ListPickGrid::quantityColumn() const { return rows_->fieldIndex(QStringLiteral("Colli")); }

void ListPickGrid::keepTypedQuantity() {
  // A quantity being typed is kept before the rows are read again.
  DBGrid1->finishEditing();
}

// Runs at each change of the text, so each keystroke reads the rows again. openingColumns_ must be
// off before vedo, which picks the columns by it.
void ListPickGrid::codeSearch() {
  paintFieldBase(codw, yellow());
  keepTypedQuantity();
  openingColumns_ = false;
  showPickRows(*rows_, listRows::codeFrom(codw->text(), stockedOnly()));
  vedo();
}

void ListPickGrid::descriptionSearch() {
  paintFieldBase(ricw, yellow());
  keepTypedQuantity();
  openingColumns_ = false;
  showPickRows(*rows_, listRows::descriptionFrom(ricw->text(), stockedOnly()));
  vedo();
}

// openingColumns_ is left as it stands: Enter in a box not yet typed in keeps the opening's
// columns, while after typing descriptionSearch has already turned them off.
void ListPickGrid::textSearch() {
  if (kind_ != Kind::Sale) return;
  keepTypedQuantity();
  showPickRows(*rows_, listRows::containing(ricw->text()));
  vedo();
}

void ListPickGrid::gridClicked() {
  // The quantities typed stay the grid's; the search starts afresh.
  keepTypedQuantity();
  chiaro();
  showWholeList();
}

void ListPickGrid::gridDoubleClicked(int row) {
  // The blank line at the end is not a row of the list yet.
  if (row < 0 || row >= rows_->storedRows()) return;
  const QModelIndex at = rows_->index(row, quantityColumn());
  // The quantity is rounded to a whole number, half to even, before the test: 1,5 gives 2 and is
  // left alone, 0,5 gives 0 and is replaced by 1. Text that is no number counts as 0.
  if (roundHalfEven(parseNumber(at.data().toString()).value_or(0), 0) != 0) return;
  rows_->setData(at, QStringLiteral("1"));
}

void ListPickGrid::conferma() {
  // A cell that cannot be finished stops the confirmation before anything is written.
  if (!DBGrid1->finishEditing()) return;
  const PickedDocument& doc = opening_.doc;
  const PicksRun run = writeTypedPicks();
  FormRegistry& registry = forms();
  if (run.outcome == PickOutcome::Written) {
    // The customer order the grid was handed loads afresh, with the new
    // lines.
    rows_->dropHeldValues();
    // The held quantities must be gone by now: holdsUnsavedEdit counts them, and the closing would
    // ask about quantities already written.
    close();
    registry.open<PickedDocumentEntry>(QStringLiteral("ven02"), doc);
    return;
  }
  keepTypedPicksOrClose(run);
}

PicksRun ListPickGrid::writeTypedPicks() {
  db::Database* db = ctx_.dataDb();
  PicksRun run;
  // The lines are written into the grid's document, which hears of them.
  const WriteDoor door(*this, {});
  if (db) run = confirmListPicks(*db, {rowsTable(), opening_.list, supplier()}, typedPicks(*rows_), opening_.write);
  tellPicksRun(*this, db, run);
  return run;
}

// Dropping the values of a deleted document makes the test below find none, so the grid closes.
// After a line limit, say, they are still held and the grid stays open.
void ListPickGrid::keepTypedPicksOrClose(const PicksRun& run) {
  if (run.outcome == PickOutcome::DocumentGone) rows_->dropHeldValues();
  if (!holdsTypedQuantities(*rows_)) close();
}

bool ListPickGrid::enterPressed(QWidget* field) {
  if (field == ricw) {
    textSearch();
    return false;
  }
  if (field == codw) return false;
  return Form::enterPressed(field);
}

bool ListPickGrid::holdsUnsavedEdit() const { return Form::holdsUnsavedEdit() || holdsTypedQuantities(*rows_); }

// Stops a click still waiting, which would otherwise read the list again during the closing, and
// brings a quantity still being typed into the model.
bool ListPickGrid::queryClose() {
  click_->stop();
  DBGrid1->finishEditing();
  return true;
}

}  // namespace orva::items
