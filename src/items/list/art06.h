#pragma once

#include "platform/forms/RecordChange.h"
#include "items/list/ItemListQuery.h"
#include "items/pricelists/itemrows/ItemInLists.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class GridModel;

class Context;

// The item list "Gestione Articoli": browses and searches the items, and
// from the row taken opens the item card, the barcode form and the item's
// price-list forms, or deletes the item. Opened with the price-list filter
// in `tipsel` (and the code to start from in `artsel`), the list's price
// list in `dlisatt`. Taking a row leaves the item in the working state for
// the forms it opens.
class art06 : public Form, public ChangeListener {
 public:
  explicit art06(Context& ctx);

  QLineEdit* deslisw;    // "Articoli selezionati"
  QLineEdit* codw;       // "Per Codice"
  QLineEdit* Eanw;       // "Per Ean"
  QLineEdit* gruw;       // "Ric. X Cod.For."
  QLineEdit* forw;       // "Ricerca per Fornitore"
  QLineEdit* ricw;       // "Ricerca alfabetica"
  QTableView* flex1;
  QPushButton* Command1; // "Cambia"
  QPushButton* command2; // new item
  QPushButton* Command3; // "Barcode"
  QPushButton* Command6; // "Elimina"
  QPushButton* Command8; // "Listini Fornitori"
  QPushButton* Command4; // "Visualizza/Modifica"
  QPushButton* Command5; // "Creazione Listini"
  QPushButton* Command7; // "Gestione Listini"
  QPushButton* Cmdesc;   // close

  // An item saved elsewhere (the card), or the counters of one it holds
  // moved by a line: the query runs again as it stands.
  void recordChanged(const RecordChange& change) override;
  // The grid's column widths.
  void vedo();

  // The searches, as typing and Enter run them.
  void codeChanged();
  void supplierCodeChanged();
  void supplierChanged();
  void descriptionChanged();
  void descriptionSearch();
  void supplierSearch();
  void supplierCodeSearch();
  void barcodeSearch();
  // Switches the list between the two item kinds `tipsel` and shows it again.
  void cambia();
  // Lists all the items by description again.
  void listiniFornitori();

  // A click on the grid: the rest colours, then the row, when there is one.
  void gridClicked(int row);
  // Copies grid row `row` into the working state; false when there is no
  // such row (the values taken before stay).
  bool takeRow(int row);
  // Enter in the grid: takes the current row and opens the card.
  void gridEnter();

  // Takes the highlighted row and opens its card.
  void visualizza();
  // Closes the list and opens the card on a new item.
  void nuovo();
  void barcode();
  // Opens the price list creation for the chosen item (it needs a description).
  void creazioneListini();
  // Opens the price lists of the chosen item (it needs a description).
  void gestioneListini();
  // Deletes the chosen item after asking, when the list shows it.
  void elimina();
  // Closes the list and forgets the item kind chosen.
  void esci();

  const items::ItemListQuery& query() const { return query_; }
  GridModel& model() const { return *model_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void run();
  void makeBoxes();
  void makeButtons();
  void arrangeBoxes();
  void connectKeys();
  void runAndLayout();
  void openCard();
  bool priceListChecks();
  int currentRow() const;
  // True when the rows read so far hold the item `key` (documents::itemKey).
  bool holdsItem(const QString& key) const;
  Context& ctx_;
  items::ItemListQuery query_;
  // The kind of items listed ("1" in the price lists, "2" out of them, blank
  // all), which a new item starts as.
  QString kind_;
  GridModel* model_;
  // The item of the row taken last, which the card, the barcodes, the
  // price lists and the deletion act on, whatever item another window takes
  // in hand; and its supplier's name as the item holds it.
  items::ListedItem chosen_;
  QString chosenSupplier_;
};

}  // namespace orva
