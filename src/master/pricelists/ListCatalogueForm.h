#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

#include "platform/forms/Form.h"
#include "master/pricelists/ListCatalogueMessages.h"
#include "master/pricelists/PriceListOpening.h"
#include "platform/forms/FormWidgets.h"

class QHBoxLayout;

namespace orva {

class Context;
class GridModel;
struct ListTables;

// What tells the catalogues of the sale and the supplier price lists apart.
struct ListCatalogueSetup {
  const ListTables& lists;
  QString caption;
  QString title;     // the big title on top (`Label1`)
  QString gridName;  // the grid's established name
  // The grid's columns of the headers: Codice, Descrizione, DataIn (the
  // validity date, shown dd/mm/yyyy) and Note among them.
  QString columns;
  int selectorWidth;  // the grid's widths, in twips
  QList<int> widths;
  QString newTip;       // the tool tips that differ
  QString printTip;
  QString itemsTip;
  QString exitCaption;  // empty: a picture only
  // The forms the buttons open, each on the list chosen (`PriceListTarget`).
  QString headerForm;   // the header card "Visual./Modifica" opens
  QString newForm;      // what "Nuovo" opens
  QString printForm;    // the print form of the list
  QString itemsForm;    // the rows of the list
};

// The catalogue of a kind of price list: the headers in a grid, searched by
// description (from the typed text on), and the buttons that open the list
// chosen in the grid in its header card, its print form or its rows, create
// a list or delete one. Which gesture on a row chooses its list, and which
// list a deletion may take, are each catalogue's own rules. A list another
// window left working is never the one the buttons open: opened by name the
// catalogue has none chosen until a row is; opened on a list (the card or
// the rows it opened coming back), that list's row is made current and
// chosen, when the grid shows it.
class ListCatalogueForm : public Form, public PriceListTarget {
 public:
  QLabel* Label1;
  QLineEdit* ricw;        // "Ricerca Anagrafica"
  QPushButton* Command1;  // "Visual./Modifica"
  QPushButton* Command3;  // "Nuovo"
  QPushButton* Command4;  // "Elimina"
  QPushButton* Command5;  // "Stampa"
  QPushButton* Command6;  // "Articoli"
  QPushButton* Command2;  // exit

  // The handlers, public so tests drive the same paths as the controls.

  // Opens the header of the chosen list.
  void modifica();
  // Opens the form of a new list.
  virtual void nuovo();
  // Deletes the chosen list after asking.
  virtual void elimina() = 0;
  // Opens the print of the chosen list.
  virtual void stampa();
  // Opens the item rows of the chosen list.
  virtual void articoli();
  // The grid's column widths.
  void vedo();

  void openOn(const PriceListOpening& opening) override { openedOn_ = opening; }
  // What tells this catalogue apart: its tables, captions and the forms its
  // buttons open.
  const ListCatalogueSetup& setup() const { return setup_; }
  // The list chosen in this grid since the catalogue opened (or since the
  // last deletion); empty when none.
  QString chosenList() const { return chosen_ ? chosen_->list.trimmed() : QString(); }

 protected:
  ListCatalogueForm(Context& ctx, const QString& name, const ListCatalogueSetup& setup);
  // Opening lists every header by description and chooses the list it was
  // opened on, when the grid shows it. Tab goes through the form as it is
  // laid out.
  void onLoad() override;
  // Row `row` of the grid chooses its list: its code, description and, where
  // the grid shows it, its markup. A catalogue adds what its choice leaves
  // for the forms opened by name.
  virtual void chooseRow(int row);

  QTableView* grid() const { return grid_; }
  // The search row, free in front for a search of the form's own.
  QHBoxLayout* searches() const { return searches_; }
  // Shows the headers meeting `where` (bound `params`) in `order`; the
  // selection then stays as it was.
  void load(const QString& where, const QVariantList& params, const QString& order);
  void reload();
  QVariant cell(int row, const QString& column) const;

  // Opens the form of a new list on the code proposed for it.
  void openNew(const PriceListOpening& proposed);

  // Asks, then deletes `list` with its rows; an empty `list` is refused
  // without a question. Either way no list is chosen any more and the
  // working list is emptied. True when the question was asked.
  bool deleteAsked(const QString& list);

  Context& ctx_;

 private:
  // A list is chosen in the grid: leaves for `form` on it, else tells
  // `refusal`.
  void openOnChosenList(const QString& form, const QString& refusal);
  // Closes the catalogue and shows `form` on `opening`.
  void leaveOnList(const QString& form, const PriceListOpening& opening);

  const ListCatalogueSetup setup_;
  QTableView* grid_;
  GridModel* headers_;
  QHBoxLayout* searches_;
  QString where_;
  QVariantList params_;
  QString order_;
  std::optional<PriceListOpening> openedOn_;
  std::optional<PriceListOpening> chosen_;
};

}  // namespace orva
