#pragma once

#include "master/pricelists/ListCatalogueForm.h"

namespace orva {

// "Listini": the catalogue of the sale price lists, searched by code or by
// description. Moving to a row of its grid chooses that list, which the
// header card, the print form and the rows editor open on, and leaves it
// working (`lisatt`, `dlisatt`, `perlisatt`) for the forms opened by name; a
// deletion takes the list chosen only while the grid shows it.
class lis06 : public ListCatalogueForm {
 public:
  explicit lis06(Context& ctx);

  QLineEdit* codicew;   // "Ricerca x codice"
  QTableView* DBGrid1;

  // The handlers, public so tests drive the same paths as the controls.
  void codeChanged();
  void descriptionChanged();
  // Row `row` of the grid becomes the current one: its list is chosen.
  void rowChosen(int row) { chooseRow(row); }
  // A new list goes under the code proposed for it.
  void nuovo() override;
  // Deletes the chosen list after asking, when the grid shows it.
  void elimina() override;
  // The print form and the rows editor find no row date chosen.
  void stampa() override;
  // Opens the item rows of the chosen list, with no row date chosen.
  void articoli() override;

 protected:
  void chooseRow(int row) override;

 private:
  bool gridShows(const QString& code) const;
};

}  // namespace orva
