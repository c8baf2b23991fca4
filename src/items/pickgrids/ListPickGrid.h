#pragma once

#include "items/pickgrids/PickGridParts.h"
#include "items/pickgrids/PickedDocument.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

class QTimer;

namespace orva {

class Context;

class InPlaceGridView;
class InPlaceTableModel;

namespace items {

// The pick grids over the rows of a price list (`listi01` rows of the
// list the opening names), captioned with the document they were opened
// for: the user types a quantity against as many rows as needed, which the
// grid keeps as its own (the list rows' `Colli` is neither shown nor
// written, so no other order or clerk sees them), and
// "Confermi " hands every row with a quantity to the writer of the document
// it was opened on (PickGridOpening), which writes each as the line typed
// with that item, after the document's last line, then closes and reloads
// the document's entry form. Closed holding quantities not confirmed, it
// asks as any window with an unsaved edit. The sale grid `art07` feeds a customer order
// from the rows of a sale list; the inventory grid `art07i` feeds a
// supplier order from the rows of the supplier's own list (`listi02`) that
// are that supplier's, shows and searches only the stocked rows and checks
// a row before saving it (art07i.h).
class ListPickGrid : public Form, public PickGridOpened {
 public:
  void openOn(const PickGridOpening& opening) override { opening_ = opening; }
  bool isOn(const PickGridOpening& opening) const override {
    return opening.doc == opening_.doc && opening.list == opening_.list;
  }

  QLabel* Label1;          // "Listino  Articoli"
  QLineEdit* deslisw;      // description of the working list
  QLabel* Label3;          // "Ricerca x Codice "
  QLineEdit* codw;         // item-code search
  QLabel* Label2;          // "Ricerca  alfabetica"
  QLineEdit* ricw;         // description search
  InPlaceGridView* DBGrid1;
  QPushButton* Command1;   // "Confermi "
  QPushButton* Cmdesc;     // closes the form

  // The column layout: the quantity, then code, description, unit,
  // packaging, price, VAT and supplier; the sale grid's opening also shows
  // the barcode and the cost.
  void vedo();
  // Change of `codw` / of `ricw`: the rows from the typed code / description on.
  void codeSearch();
  void descriptionSearch();
  // Enter in `ricw` (sale grid): the rows whose description holds the text.
  void textSearch();
  // A click in the grid: the searches start afresh on the whole list, as
  // the grid opened, with the quantities typed.
  void gridClicked();
  // A double click: quantity 1 on a row without one.
  void gridDoubleClicked(int row);
  // "Confermi ": the sale grid writes the quantities into the customer
  // order; the inventory grid hands them to its order (art07i).
  virtual void conferma();

  InPlaceTableModel* rows() const { return rows_; }
  // The grid column of the quantity.
  int quantityColumn() const;

 protected:
  enum class Kind { Sale, Inventory };
  ListPickGrid(Context& ctx, Kind kind);

  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool queryClose() override;
  // The quantities typed and not confirmed are an edit not saved.
  bool holdsUnsavedEdit() const override;
  // The rows' table: the sale list's (`listi01`) or, for the inventory
  // grid, the supplier list's (`listi02`), and the price its grid shows
  // (the list price; a supplier list's base cost).
  QString rowsTable() const { return stockedOnly() ? QStringLiteral("listi02") : QStringLiteral("listi01"); }
  const char* priceField() const { return stockedOnly() ? "cobart" : "przart"; }
  // The supplier whose items alone the grid shows; none: every row of the list.
  virtual QString supplier() const { return {}; }
  // "Confermi "'s write: the quantities typed, into the document the grid
  // was opened on, which hears of the lines; a run that wrote nothing is
  // said as the grids say it.
  PicksRun writeTypedPicks();
  // After a run that wrote nothing: the quantities typed stay in the grid
  // for another confirmation; with none, or for a document another user
  // deleted, the grid has nothing left to do and closes.
  void keepTypedPicksOrClose(const PicksRun& run);

 private:
  bool stockedOnly() const { return kind_ == Kind::Inventory; }
  // Its words and the kind of document it adds lines to.
  PickCaption caption() const;
  // Writes the row being typed in before the rows are read again.
  void keepTypedQuantity();
  // The whole list by description, as the grid opens, the search boxes empty.
  void showWholeList();
  Context& ctx_;
  Kind kind_;
  PickGridOpening opening_;
  InPlaceTableModel* rows_;
  QTimer* click_;
  // The columns of the opening stay until a search box changes.
  bool openingColumns_ = true;
};

}  // namespace items
}  // namespace orva
