#pragma once

#include <QDate>

#include <optional>

#include "items/supplierrows/SupplierRowCost.h"
#include "master/pricelists/PriceListOpening.h"
#include "items/supplierrows/SupplierRowQuery.h"
#include "platform/forms/Form.h"
#include "items/supplierrows/SupplierRowMessages.h"
#include "platform/forms/FormWidgets.h"
#include "platform/forms/RecordChange.h"

namespace orva {

class Context;
class GridModel;

// "Articoli": the rows of one supplier price list (`listi02` of the working
// list `lisatt`), opened from the list headers `ord06`, which comes back
// whenever this form closes. At the top the list and four searches, in the
// middle the grid of the rows, at the bottom the entry row in which a row
// is typed or corrected: Enter goes from box to box recomputing the final
// cost, and Enter in the date box writes the row.
class ord12 : public Form, public PriceListTarget, public ChangeListener {
 public:
  explicit ord12(Context& ctx);
  // The list the headers grid opened the rows on.
  void openOn(const PriceListOpening& opening) override { opening_ = opening; }

  QLineEdit* deslisw;    // "   Listino Selezionato": code and description, shown only
  QLineEdit* codw;       // "Per Codice"
  QLineEdit* ricw;       // "Ricerca alfabetica"
  QLineEdit* forw;       // "Ricerca per Fornitore"
  QLineEdit* gruw;       // "Ric.x art.For."
  QTableView* flex1;     // the list's rows

  // The entry row.
  QLineEdit* codarw;     // item code; F3 or a double-click when empty: the item look-up
  QLineEdit* desartw;    // the item's description, shown; F3: the look-up by description
  QLineEdit* costobw;    // base cost
  QLineEdit* sco1w;
  QLineEdit* sco2w;
  QLineEdit* sco3w;
  QLineEdit* smw;        // goods discount: "SM", "OM", "10+1"
  QLineEdit* conaiw;     // packaging levy
  QLineEdit* costofw;    // final cost, always computed
  QLineEdit* umw;
  QLineEdit* ivaw;       // F3: the VAT look-up
  QLineEdit* datavw;     // validity date; Enter writes the row

  QPushButton* Command1; // print the list
  QPushButton* Command3; // "Barcode"
  QPushButton* Command4; // "Visualizza/Modifica": not active
  QPushButton* Command6; // "Elimina"
  QPushButton* Cmdesc;   // close

  // The handlers, public so tests drive the same paths as the controls.
  // A grid row chosen (a click, or a key typed on the grid): its cells go
  // into the entry row. A row that is not there does nothing.
  void chooseRow(int row);
  // The item `artsel` into an empty entry row.
  void deart();
  // Checks the boxes and shows the final cost; false (after the message,
  // with the focus on the box to correct) when a box is refused.
  bool calco();
  // Writes the row of the item in `codarw`; true when written.
  bool carica();
  // Deletes the row of the item in `codarw`, when the grid lists it.
  void elimina();
  void barcode();
  // Opens the print of the list shown (a list must be chosen).
  void stampa();
  // Not available: says so.
  void visualizza();
  // The grid's column widths.
  void vedo();
  // Rows of a supplier list written by another window (the item card, a
  // supplier order's line): the grid reads the rows again, on the row it
  // stood on.
  void recordChanged(const RecordChange& change) override;

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool queryClose() override;

 private:
  std::optional<PriceListOpening> opening_;  // none: opened by name alone, on the working list
  void reload();
  void makeBoxes();
  void makeButtons();
  void arrangeBoxes();
  void connectKeys();
  void search(QLineEdit* box);
  void openItemLookup(const QString& form, const QString& typedCode, const QString& typedDescription);
  // Makes the working state this editor's again before it opens a look-up
  // or the print: its list (code, description, validity date) and its
  // entry of the caller register, whatever other forms chose since.
  void takeBackWorkingList();
  void clearEntryRow(bool keepDate);
  bool refuse(const items::SupplierRowCost& cost);
  QLineEdit* boxOf(items::SupplierRowBox box) const;
  items::SupplierRowCostBoxes costBoxes() const;
  QString cell(int row, int column) const;
  QString listCode() const;
  Context& ctx_;
  // The list this opening edits, as the headers handed it over.
  QString list_;
  QString listName_;
  QDate listDate_;
  GridModel* rows_;  // Data1
  items::SupplierRowQuery query_;
};

}  // namespace orva
