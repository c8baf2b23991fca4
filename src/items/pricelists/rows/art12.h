#pragma once

#include <optional>

#include "items/pricelists/rows/RowsQuery.h"
#include "master/pricelists/PriceListOpening.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "platform/forms/RecordChange.h"
#include "platform/types/FixedText.h"

class QShowEvent;

namespace orva {
class Context;
class PrintSurface;
}

namespace orva::items::pricerows {

class RowsGridModel;

// The rows editor of one sale price list, "Articoli": the rows of the
// working list in a grid with four searches, marks for the batch actions,
// an entry line that prices and stores one row, the public-price
// recalculation, the barcodes of a row's item, the shelf labels of the
// marked rows, the deletion of the marked rows and the list's print. It
// works on the list its opener handed it (opened by name alone: the working
// list `lisatt`), whatever another form chooses meanwhile, and shows the
// catalogue again when it closes.
// The item look-up and the VAT look-up write into its entry line (caller
// entry 9).
class art12 : public Form, public PriceListTarget, public ChangeListener {
 public:
  explicit art12(Context& ctx);

  // The list the editor opens on: its code, description and markup.
  void openOn(const PriceListOpening& opening) override;

  QLineEdit* deslisw;   // the working list
  QLineEdit* codw;      // "Per Codice"
  QLineEdit* ricw;      // "Ricerca alfabetica"
  QLineEdit* forw;      // "Ricerca per Fornitore"
  QLineEdit* gruw;      // "Ric.x art.For."
  QTableView* flex1;
  QLineEdit* Text1;     // "Totale articoli "
  QLineEdit* numartw;   // rows of the list when it opened
  // The entry line, left to right.
  QLineEdit* codarw;
  QLineEdit* desartw;
  QLineEdit* costow;
  QLineEdit* ricaw;
  QLineEdit* prezzow;
  QLineEdit* scontow;
  QLineEdit* przprow;
  QLineEdit* umw;
  QLineEdit* ivaw;
  QLineEdit* przpubw;
  QLineEdit* datavw;
  QGroupBox* Frame1;    // "Ricalcola PV"
  QLineEdit* valw;      // the amount added to every sale price
  QPushButton* Command1;  // print the list
  QPushButton* Command2;  // recalculate the public prices
  QPushButton* Command3;  // "Barcode"
  QPushButton* Command4;  // "Visualizza/Modifica", not active
  QPushButton* Command5;  // "Stampa sel su  A4": shelf labels
  QPushButton* Command6;  // "Elimina": the marked rows
  QPushButton* Cmdesc;    // leave

  // The grid's column widths.
  void vedo();
  // The item `artsel` into the entry line; false when the items have no
  // such code (nothing changes then).
  bool deart();
  // The prices of the entry line.
  void calco();
  // Stores the entry line as the list's row of its item.
  void carica();
  // Adds `valw` to the sale price of every row the grid shows and computes
  // their public prices again.
  void ric_calc();

  // A click on grid row `row` (from 0): flips its mark and loads it.
  void clickRow(int row);
  // Loads the grid's current row into the entry line, without marking it.
  void loadCurrentRow();

  void stampaListino();        // Command1
  void ricalcola();            // Command2
  void barcode();              // Command3
  void visualizza();           // Command4
  // Command5: the shelf labels of the rows marked in any list, in the
  // grid's order, on the printer in use (or on `surface`); the editor closes
  // when the user lets the run take the marks off.
  void sta_etichette();
  // The same labels, drawn on the given print surface.
  void sta_etichette(PrintSurface& surface);
  void eliminaSelezionati();   // Command6
  void esci();                 // Cmdesc

  // Rows of a price list written by another window (a row's card, the
  // item's rows in all lists, the item card, a pick): the grid reads the
  // rows again where it stands, the row loaded into the entry line found
  // again by its item.
  void recordChanged(const RecordChange& change) override;

  const QString& listCode() const { return list_; }
  const RowsQuery& query() const { return query_; }
  RowsGridModel& model() const { return *model_; }
  // The grid row last loaded into the entry line, from 1; 0 when none.
  int rigsel() const { return rigsel_; }

 protected:
  void onLoad() override;
  bool queryClose() override;
  void showEvent(QShowEvent* event) override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildLayout();
  bool pricesReadable();
  void showStoredRow(const QString& item);
  void makeSearchBoxes();
  void makeEntryBoxes();
  void makeButtons();
  void arrangeBoxes();
  void connectBoxes();
  void reload();
  // "Totale articoli": the rows of the list (whatever a search shows).
  void showRowCount(int rows);
  void search(RowsQuery::Search by, QLineEdit* box);
  void loadRow(int row);
  void clearEntry(const QList<QLineEdit*>& boxes);
  void normalise(QLineEdit* box);
  void showItemLookup(const QString& typedCode);
  void scrollToRow(int row);
  int firstVisibleRow() const;
  bool entryHasItem() const;
  Context& ctx_;
  std::optional<PriceListOpening> opening_;
  QString list_;
  // The list's manual-price switch as the editor loaded it: the header card
  // and the supplier rows form clear the shared one when they open.
  bool manualPrices_ = false;
  RowsQuery query_;
  RowsGridModel* model_;
  int rigsel_ = 0;
  // The row the grid is to show first when the window appears; -1 none.
  int openingTopRow_ = -1;
};

}  // namespace orva::items::pricerows
