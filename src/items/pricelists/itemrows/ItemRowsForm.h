#pragma once

#include <QList>

#include "items/pricelists/itemrows/ItemInLists.h"
#include "platform/forms/FormWidgets.h"
#include "platform/forms/InPlaceGrid.h"
#include "platform/forms/Form.h"
#include "platform/types/Currency.h"

class QHBoxLayout;
class QVBoxLayout;

namespace orva {

class Context;
class InPlaceTableModel;

namespace items {

// The shape the two forms on an item's price-list rows share, both opened
// from the items list on the item chosen there (openOn): a title, the item's code,
// description and finished cost, a grid that edits a table in place (a
// changed row is written when the cursor leaves it, or when the form
// closes), and the exit button.
class ItemRowsForm : public Form {
 public:
  QLabel* Label2;                // the title
  QLineEdit* codarw;             // "Codice"
  QLineEdit* desarw;             // "Descrizione Articolo"
  QLineEdit* cosfiw;             // "Costo finito"
  InPlaceGridView* DBGrid1;
  QPushButton* Command2;         // "Uscita programma"
  InPlaceTableModel* Data1 = nullptr;

  // The item the form works on, as the items list holds it.
  void openOn(const ListedItem& item) { opening_ = item; }

 protected:
  ItemRowsForm(Context& ctx, const QString& name, const QString& title);

  // Binds the grid to `table` of the data database, without adding or
  // deleting rows; `columns` are the fields shown, in their order (the
  // others hidden), laid out by layColumns().
  InPlaceTableModel* bindGrid(const QString& table, const QList<GridColumn>& columns);
  // Order, captions, widths and locks of the columns (the forms' `vedo`).
  void layColumns();
  // The item's code, description and cost in the heading.
  void showItem(const QString& code, const QString& description, const Currency& cost);
  // Enter on a row whose price reads as zero: the price becomes the cost
  // marked up by the row's markup, kept with the row when it is left.
  void priceZeroCell(int row, const QString& priceField, const Currency& cost, const Decimal& markup);

  bool queryClose() override;

  Context& ctx_;
  ListedItem opening_;
  QVBoxLayout* layout_;
  QHBoxLayout* buttons_;  // the form's own buttons go before the stretch

 private:
  QList<GridColumn> columns_;
};

}  // namespace items
}  // namespace orva
