/*
 * Runs the item list: typing and Enter change `query_`, the grid is read again from it, and the
 * buttons act on an item taken from the grid. takeRow is the link between the two halves, copying
 * a row both into `chosen_`, which this form's own actions use, and into the working state for
 * other forms. A new search does not clear `chosen_`, so an action can concern an item that is no
 * longer listed; elimina therefore checks it against the current query first. Changes announced by
 * other windows arrive through recordChanged and repeat the query as it stands.
 */
#include "items/list/art06.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "documents/MasterChanges.h"
#include "items/card/ItemMessages.h"
#include "items/card/ItemRecord.h"
#include "items/barcodes/ean01.h"
#include "items/card/art20.h"
#include "items/pricelists/itemrows/lis04.h"
#include "items/pricelists/itemrows/lis05.h"
#include "platform/forms/QueryGrid.h"
#include "platform/db/Database.h"
#include "platform/db/WordIndex.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"

namespace orva {

// Named, not anonymous: the library is built in unity batches.
namespace art06_detail {

// Zero-based place of Costo in ItemListQuery::kSelection, where Codice is 0. It has to follow any
// change to the order of that selection.
constexpr int kCostColumn = 7;

QLabel* label(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

}  // namespace art06_detail

art06::art06(Context& ctx) : Form(ctx, QStringLiteral("art06")), ctx_(ctx) {
  // A search over the items, each deleted or opened in its card: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  setWindowTitle(QStringLiteral("Gestione Articoli"));
  // Boxes and buttons are made first, because arranging, the entry order and the connections all
  // use their pointers.
  makeBoxes();
  makeButtons();
  arrangeBoxes();
  model_ = new GridModel(this);
  // The finished cost reads as the users write numbers, with the decimal comma.
  model_->setNumberText(plainNumber, {art06_detail::kCostColumn});
  model_->setObjectName(QStringLiteral("Data1"));
  setUpGrid(*flex1);
  flex1->setModel(model_);
  Eanw->setMaxLength(13);
  Eanw->setToolTip(QStringLiteral("Codice Ean"));
  setEntryOrder({codw, Eanw, gruw, forw, ricw, flex1});
  connectKeys();
}

// The list shown, the searches and the grid.
void art06::makeBoxes() {
  using namespace art06_detail;
  deslisw = make<QLineEdit>(QStringLiteral("deslisw"));
  deslisw->setReadOnly(true);
  deslisw->setFocusPolicy(Qt::NoFocus);
  codw = make<QLineEdit>(QStringLiteral("codw"));
  Eanw = make<QLineEdit>(QStringLiteral("Eanw"));
  gruw = make<QLineEdit>(QStringLiteral("gruw"));
  forw = make<QLineEdit>(QStringLiteral("forw"));
  ricw = make<QLineEdit>(QStringLiteral("ricw"));
  flex1 = make<QTableView>(QStringLiteral("flex1"));
}

void art06::makeButtons() {
  using namespace art06_detail;
  Command1 = commandButton(*this, "Command1", QStringLiteral("Cambia"));
  command2 = commandButton(*this, "command2", QString(), QStringLiteral("Nuovo Articolo"));
  command2->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Barcode"), QStringLiteral("Codici a Barre"));
  Command6 = commandButton(*this, "Command6", QStringLiteral("Elimina"), QStringLiteral("Elimina Articolo"));
  Command8 = commandButton(*this, "Command8", QStringLiteral("Listini Fornitori"));
  Command4 = commandButton(*this, "Command4", QStringLiteral("Visualizza/Modifica"), QStringLiteral("Visualizza/mdifica Articolo"));
  Command5 = commandButton(*this, "Command5", QStringLiteral("Creazione Listini"));
  Command7 = commandButton(*this, "Command7", QStringLiteral("Gestione Listini"));
  Cmdesc = commandButton(*this, "Cmdesc", QString(), QStringLiteral("Uscita"));
  Cmdesc->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
}

void art06::arrangeBoxes() {
  using namespace art06_detail;
  auto* layout = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  head->addWidget(label(this, "Label6", QStringLiteral("Articoli selezionati")));
  head->addWidget(deslisw, 1);
  layout->addLayout(head);
  auto* searches = new QGridLayout;
  searches->addWidget(label(this, "Label1", QStringLiteral("Per Codice")), 0, 0);
  searches->addWidget(codw, 1, 0);
  searches->addWidget(label(this, "Label2", QStringLiteral("Per Ean")), 0, 1);
  searches->addWidget(Eanw, 1, 1);
  searches->addWidget(label(this, "Label3", QStringLiteral("Ric. X Cod.For.")), 0, 2);
  searches->addWidget(gruw, 1, 2);
  searches->addWidget(label(this, "Label4", QStringLiteral("Ricerca per Fornitore")), 0, 3);
  searches->addWidget(forw, 1, 3);
  searches->addWidget(label(this, "Label5", QStringLiteral("Ricerca alfabetica")), 0, 4);
  searches->addWidget(ricw, 1, 4);
  searches->setColumnStretch(3, 1);
  searches->setColumnStretch(4, 2);
  layout->addLayout(searches);
  layout->addWidget(flex1, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {command2, Command4, Command3, Command6, Command1, Command8, Command5, Command7}) {
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  buttons->addWidget(Cmdesc);
  layout->addLayout(buttons);
  resize(1000, 600);
}

void art06::connectKeys() {
  using namespace art06_detail;
  // `Eanw` has no connection here: a barcode is looked up on Enter only, while the other four
  // boxes search at each change of their text.
  connect(codw, &QLineEdit::textChanged, this, [this] { codeChanged(); });
  connect(gruw, &QLineEdit::textChanged, this, [this] { supplierCodeChanged(); });
  connect(forw, &QLineEdit::textChanged, this, [this] { supplierChanged(); });
  connect(ricw, &QLineEdit::textChanged, this, [this] { descriptionChanged(); });
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { gridClicked(at.row()); });
  connect(Command1, &QPushButton::clicked, this, [this] { cambia(); });
  connect(command2, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command3, &QPushButton::clicked, this, [this] { barcode(); });
  connect(Command6, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command8, &QPushButton::clicked, this, [this] { listiniFornitori(); });
  connect(Command4, &QPushButton::clicked, this, [this] { visualizza(); });
  connect(Command5, &QPushButton::clicked, this, [this] { creazioneListini(); });
  connect(Command7, &QPushButton::clicked, this, [this] { gestioneListini(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] { esci(); });
}

void art06::onLoad() {
  const WorkingState& ws = ctx_.ws();
  centreOnScreen();
  // Forms of parts of the program not built yet are not there to open.
  const FormRegistry& registry = forms();
  // The buttons for deleting, switching kind and listing by description are not tested here, since
  // they work on this list and open no other form.
  command2->setEnabled(registry.has(QStringLiteral("art20")));
  Command4->setEnabled(registry.has(QStringLiteral("art20")));
  Command3->setEnabled(registry.has(QStringLiteral("ean01")));
  Command5->setEnabled(registry.has(QStringLiteral("lis05")));
  Command7->setEnabled(registry.has(QStringLiteral("lis04")));

  const QString flag = ws.tipsel.trimmed();
  // Kept in the form as well, because cambia switches from it and nuovo hands it to the card.
  kind_ = flag;
  // The starting code counts only together with a flag; with a blank flag the query lists every
  // item, whatever `artsel` holds.
  query_.loading(flag, ws.artsel.trimmed());
  runAndLayout();
  QString selected = ws.dlisatt.shown();
  if (flag == u"1") selected += QStringLiteral(" In Listino");
  else if (flag == u"2") selected += QStringLiteral(" Fuori Listino ");
  else selected += QStringLiteral(" T U T T I ");
  deslisw->setText(selected);
}

void art06::run() {
  reloadGrid(*model_, ctx_.dataDb(), query_.sql(), query_.params());
}

void art06::runAndLayout() {
  run();
  vedo();
}

void art06::recordChanged(const RecordChange& change) {
  // Filters from cheap to costly: first the kind of record, then the rows held, and only then a
  // new read of the database. A change without a key skips the row test and always reads again.
  if (!documents::masters::kItems.changedBy(change)) return;
  // One item's change is the counters a line moved: the list reads again
  // only when it holds that item's row (the others are read when scrolled
  // to). A card's save or deletion is told as many items.
  if (!change.key.isEmpty() && !holdsItem(change.key.constFirst().toString())) return;
  runAndLayout();
}

bool art06::holdsItem(const QString& key) const {
  const int column = model_->columnIndex(QStringLiteral("Codice"));
  // The cell goes through itemKey before the comparison because `key` is already in that form;
  // comparing the raw cell could miss the same item. An empty grid gives false, so a change to a
  // single item does not reload it.
  for (int row = 0; row < model_->rowCount(); ++row)
    if (documents::itemKey(model_->value(row, column).toString()) == key) return true;
  return false;
}

// Eight widths for nine columns: they run from Codice to Costo, and `desgru`, the last of the
// selection, is given none.
void art06::vedo() { setGridWidths(*flex1, 300, {1800, 3400, 400, 600, 400, 1200, 2600, 1000}); }

void art06::codeChanged() {
  query_.codeFrom(codw->text());
  runAndLayout();
}

void art06::supplierCodeChanged() {
  query_.supplierCodeFrom(gruw->text());
  runAndLayout();
}

void art06::supplierChanged() {
  query_.supplierFrom(forw->text());
  runAndLayout();
}

void art06::descriptionChanged() {
  query_.descriptionFrom(ricw->text());
  runAndLayout();
}

void art06::descriptionSearch() {
  query_.descriptionContaining(ricw->text());
  runAndLayout();
}

void art06::supplierSearch() {
  query_.supplierContaining(forw->text());
  runAndLayout();
}

void art06::supplierCodeSearch() {
  query_.supplierCodeContaining(gruw->text());
  runAndLayout();
}

// Goes from a barcode to its item in two steps: `codean` gives the item code, then the list is
// narrowed to that one item. An empty box leaves the list and the working state alone.
void art06::barcodeSearch() {
  const QString text = Eanw->text();
  if (text.isEmpty()) return;
  WorkingState& ws = ctx_.ws();
  // Set before the lookup, so the typed barcode stays in the working state even when no item is
  // found.
  ws.eansel = text;
  QVariant item;
  if (db::Database* data = ctx_.dataDb()) {
    const db::WordCondition holds = db::containsWord(QStringLiteral("codean"), QStringLiteral("eanare"), text);
    // The typed text may match several barcodes; ordering by rowid makes the choice repeatable,
    // the lowest rowid winning.
    item = data->scalar(QStringLiteral("SELECT codare FROM codean WHERE ") + holds.sql +
                            QStringLiteral(" ORDER BY rowid LIMIT 1"),
                        holds.params);
  }
  // Covers a missing database too: `item` is then never filled, and the user gets the same message
  // as for an unknown barcode. The list keeps its rows.
  if (!item.isValid() || item.isNull()) {
    messages().critical(items::kMsgBarcodeMissing);
    Eanw->setFocus();
    return;
  }
  // The item found stays in hand for the forms that follow.
  ws.artsel = item.toString();
  query_.onlyItem(FixedText<15>(item.toString()).trimmed());
  runAndLayout();
}

void art06::cambia() {
  // A blank kind counts as "not 1", so from the full list the switches go "1", "2", "1" and never
  // come back to blank.
  kind_ = kind_ == u"1" ? QStringLiteral("2") : QStringLiteral("1");
  ctx_.ws().tipsel = kind_;
  // Replaces the filter only: text typed in a search box stops limiting the rows, while the order
  // of that search remains.
  query_.priceListKind(kind_);
  run();
}

void art06::listiniFornitori() {
  query_.allByDescription();
  run();
}

int art06::currentRow() const {
  const int row = flex1->currentIndex().row();
  // Without a current cell the index gives row -1; the upper bound also refuses an index past the
  // rows the model now holds.
  return row >= 0 && row < model_->rowCount() ? row : -1;
}

bool art06::takeRow(int row) {
  // Tested before anything is written, so a failed call leaves `chosen_` and the working state
  // agreeing on the earlier item.
  if (row < 0 || row >= model_->rowCount()) return false;
  WorkingState& ws = ctx_.ws();
  // Cells are found by column name, so the order of the selection does not matter here, unlike for
  // the cost format and the widths.
  const auto cell = [this, row](const char* column) { return gridValue(*model_, row, QString::fromLatin1(column)); };
  chosen_ = items::listedItem(cell("Codice").toString(), cell("Descrizione").toString(), cell("UM").toString(),
                              cell("Imballo").toInt(), cell("Iva").toString(), cell("ArtFor").toString(),
                              cell("Fornitore").toString(), cell("desgru").toString(), Currency::fromVariant(cell("Costo")));
  // Trimmed, so that a supplier made only of blanks counts as missing in barcode().
  chosenSupplier_ = FixedText<45>(cell("Fornitore").toString()).trimmed();
  // The item stays in hand for the forms that follow.
  ws.artsel = cell("Codice").toString();
  ws.dartlis = cell("Descrizione").toString();
  // An empty or unreadable packaging or cost cell is taken as 0.
  ws.ivasel = cell("Iva").toString();
  ws.afosel = cell("ArtFor").toString();
  ws.dforsel = cell("Fornitore").toString();
  ws.dgrusel = cell("desgru").toString();
  return true;
}

void art06::gridClicked(int row) {
  // The colours are reset even when the click hits no row; in that case the item taken before
  // stays chosen.
  chiaro();
  takeRow(row);
}

void art06::openCard() {
  // Decides on the item, not on the row: callers ignore takeRow's result, so without a current row
  // the card opens on the item taken earlier, and the message appears only when there is none.
  if (chosen_.code.trimmed().isEmpty()) {
    messages().critical(items::kMsgSelectItemFirst);
    return;
  }
  forms().show<art20>(QStringLiteral("art20"), ItemCardOpening{chosen_.code});
}

void art06::gridEnter() {
  takeRow(currentRow());
  openCard();
}

void art06::visualizza() {
  takeRow(currentRow());
  openCard();
}

void art06::nuovo() {
  FormRegistry& registry = forms();
  close();
  // The empty code stands for a new item, and `kind_` goes along as the kind it starts with: "1"
  // after one switch from the full list.
  registry.show<art20>(QStringLiteral("art20"), ItemCardOpening{{}, {}, kind_});
}

void art06::barcode() {
  // Stricter than opening the card: without a current row it stops silently and does not fall back
  // on the earlier item.
  if (!takeRow(currentRow())) return;
  // The supplier is tested before the description, so an item lacking both shows only the supplier
  // message.
  if (chosenSupplier_.isEmpty()) {
    messages().critical(items::kMsgSupplierMissing);
    return;
  }
  if (chosen_.description.isEmpty()) {
    messages().critical(items::kMsgDescriptionMissingForBarcodes);
    return;
  }
  forms().show<items::ean01>(QStringLiteral("ean01"), items::BarcodeOpening{chosen_.code, chosen_.description,
                                                                           chosenSupplier_, chosen_.supplierCode});
}

// Tests the item taken last without reading the current row, so moving the highlight with the
// arrow keys does not change which item the price lists open on. A click or Enter does.
bool art06::priceListChecks() {
  if (chosen_.code.trimmed().isEmpty()) {
    messages().critical(items::kMsgSelectItemFirst);
    return false;
  }
  if (chosen_.description.isEmpty()) {
    messages().critical(items::kMsgDescriptionMissingForPriceLists);
    return false;
  }
  return true;
}

void art06::creazioneListini() {
  if (priceListChecks()) forms().show<lis05>(QStringLiteral("lis05"), chosen_);
}

void art06::gestioneListini() {
  if (priceListChecks()) forms().show<lis04>(QStringLiteral("lis04"), chosen_);
}

void art06::elimina() {
  // The question comes before any check, with No as the default answer, and any answer but yes
  // ends here with nothing read or changed.
  if (!messages().ask(items::kMsgConfirmDelete, {}, MsgIcon::None, MsgAnswer::No)) return;
  const QString code = chosen_.code.trimmed();
  db::Database* data = ctx_.dataDb();
  // Only the item taken from the rows the list shows is deleted.
  const bool listed = data && !code.isEmpty() &&
                      data->scalar(query_.sqlOfRow(), query_.paramsOfRow(code)).isValid();
  // The test runs against the database under the current filter. If "A10" was taken and the list
  // then searched from "B", no row answers and the deletion is refused. Past this point `data` is
  // known not to be null.
  if (!listed) {
    messages().critical(items::kMsgSelectItemFirst);
    return;
  }
  // The list shows the deletion itself.
  const WriteDoor door(*this, {});
  switch (items::deleteItem(*data, code)) {
    case items::ItemDeleteStatus::Deleted:
      // `chosen_` still holds the deleted code, but a second press finds no such row in the query
      // and ends in the message to select an item.
      runAndLayout();
      return;
    case items::ItemDeleteStatus::NotFound:
      messages().critical(items::kMsgSelectItemFirst);
      return;
    case items::ItemDeleteStatus::Moved:
    // An item that has movements and a deletion that failed both go to the write door, which is
    // given the database and the message for a moved item.
    case items::ItemDeleteStatus::Failed:
      door.failed(WriteAction::Delete, data, items::kMsgItemMoved);
      return;
  }
}

void art06::esci() {
  close();
  // With `tipsel` emptied, the next load lists all the items, unless the filter is set again
  // before it.
  ctx_.ws().tipsel = "";
}

bool art06::enterPressed(QWidget* field) {
  // Enter turns the three text searches from "starting at" into "containing". In `codw` it falls
  // through to the plain return, since typing has already run the code search.
  if (field == Eanw) barcodeSearch();
  else if (field == gruw) supplierCodeSearch();
  else if (field == forw) supplierSearch();
  else if (field == ricw) descriptionSearch();
  else if (field == flex1) gridEnter();
  else if (field != codw) return Form::enterPressed(field);
  return false;
}

bool art06::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down &&
      (watched == codw || watched == Eanw || watched == gruw || watched == forw || watched == ricw)) {
    // Returning true keeps the key from the box. The grid is not among the watched widgets tested
    // here, so Down keeps its usual effect on the rows.
    flex1->setFocus();
    return true;
  }
  return Form::eventFilter(watched, event);
}

}  // namespace orva
