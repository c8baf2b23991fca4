#pragma once

#include "master/pricelists/ListCatalogueForm.h"

namespace orva {

// "Listini Fornitori": the supplier price-list headers, searched by
// description (from the typed text on; Enter: containing it); a click on a
// row chooses the list that the buttons modify, print or open in its item
// rows, and leaves it working (`lisatt`, `dlisatt`, its date) for the forms
// opened by name. Deleting needs a list chosen in this grid, and takes its
// rows with it.
class ord06 : public ListCatalogueForm {
 public:
  explicit ord06(Context& ctx);

  QTableView* flex1;

  // The handlers, public so tests drive the same paths as the controls.
  void searchFrom();
  void searchContaining();
  // A click on a grid row: the list of that row is chosen.
  void rowClicked(int row) { chooseRow(row); }
  // Deletes the list chosen in the grid after asking.
  void elimina() override;

 protected:
  void onLoad() override;
  void chooseRow(int row) override;
  bool enterPressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orva
