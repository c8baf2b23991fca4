#pragma once

#include "items/pricelists/itemrows/ItemInLists.h"
#include "items/pricelists/itemrows/ItemRowsForm.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

// "Creazione Listini": adds the item chosen in the items list to several
// sale lists at once. Every list is shown ticked with the item's price in
// it (its cost marked up by the list's markup); the user unticks lists and
// corrects prices, and "Elabora" writes the item's row in every ticked list.
class lis05 : public items::ItemRowsForm {
 public:
  explicit lis05(Context& ctx);

  QLabel* Label1;               // how the run goes
  QProgressBar* ProgressBar1;   // 0 to 1005, hidden until the first run
  QPushButton* Command1;        // "Elabora"

  // The grid's columns.
  void vedo();
  // A click on the tick of row `row`: "No" becomes "Si", anything else "No".
  void flipTick(int row);
  // Enter in the grid.
  void gridEnter();
  // "Elabora".
  void elabora();

  const items::ListedItem& item() const { return item_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;

 private:
  items::ListedItem item_;
};

}  // namespace orva
