#pragma once

#include "master/pricelists/ListCatalogueForm.h"

namespace orva {

// "Listini Fornitori": the supplier price-list headers, searched by
// description (from the typed text on; Enter: containing it); a click on a
// row chooses the list (`lisatt`, `dlisatt`) that the buttons
// modify, print or open in its item rows. Deleting needs a list clicked in
// this grid, and takes its rows with it.
class ord06 : public ListCatalogueForm {
 public:
  explicit ord06(Context& ctx);

  QTableView* flex1;

  // The handlers, public so tests drive the same paths as the controls.
  void searchFrom();
  void searchContaining();
  // A click on a grid row: the list of that row is chosen.
  void rowClicked(int row);
  // Deletes the list chosen in the grid after asking.
  void elimina() override;

  // The list clicked in this grid since it opened (or since the last
  // deletion); empty when none.
  const QString& chosenList() const { return chosen_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString chosen_;
};

}  // namespace orva
