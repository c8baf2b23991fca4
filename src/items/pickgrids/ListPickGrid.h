#pragma once

#include "items/pickgrids/PickedDocument.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

class QTimer;

namespace orva {

class Context;

class InPlaceGridView;
class InPlaceTableModel;

namespace items {

// The pick grids over the rows of the working sale list (`listi01` rows of
// list `lisatt`): the user types a quantity against as many rows as needed,
// each kept in the row's own `Colli` as soon as the row is left, and
// "Confermi " turns every row with a quantity into a line of the document
// it was opened on (PickGridOpening), numbered on from the document's last
// line as the grid read it when it opened (or the last one stored when
// another form has added lines since), then closes and reloads the
// document's entry form. The sale grid
// `art07` feeds a customer order and counts the quantities as sold in the
// list rows; the inventory grid `art07i` feeds a supplier order, shows and
// searches only the stocked rows, checks a row before saving it and has
// its confirmation written by the order (art07i.h).
class ListPickGrid : public Form, public PickGridOpened {
 public:
  void openOn(const PickGridOpening& opening) override { opening_ = opening; }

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
  // A click in the grid: the form closes and opens again on the whole list.
  virtual void gridClicked();
  // A double click: quantity 1 on a row without one.
  void gridDoubleClicked(int row);
  // "Confermi ": the sale grid writes the quantities into the customer
  // order; the inventory grid hands them to its order (art07i).
  virtual void conferma();

  InPlaceTableModel* rows() const { return rows_; }
  // The document's last line number when the grid opened (`numrig`'s role).
  int lastLine() const { return lastLine_; }
  // The grid column of the quantity.
  int quantityColumn() const;

 protected:
  enum class Kind { Sale, Inventory };
  ListPickGrid(Context& ctx, Kind kind);

  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool queryClose() override;

 private:
  bool stockedOnly() const { return kind_ == Kind::Inventory; }
  // Writes the row being typed in before the rows are read again.
  void keepTypedQuantity();
  Context& ctx_;
  Kind kind_;
  PickGridOpening opening_;
  InPlaceTableModel* rows_;
  QTimer* click_;
  // The columns of the opening stay until a search box changes.
  bool openingColumns_ = true;
  int lastLine_ = 0;  // the document's last line number when the grid opened (`numrig`'s role)
};

}  // namespace items
}  // namespace orva
