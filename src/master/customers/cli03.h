#pragma once

#include "app/RecordSearchBoxes.h"
#include "app/RecordTexts.h"
#include "master/customers/CustomerMessages.h"
#include "platform/forms/RecordChange.h"
#include "master/customers/cli03Search.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class GridModel;

class Context;

// The customer list "Gestione Clienti": the customers the customers menu
// chose (all, active or suspended, handed over in `tiposel`), searched as
// the user types by name, VAT number, address, code or route; the chosen
// customer (`clisel`, `dclisel`) is opened in the card, given its delivery
// sites, or deleted. The first four search boxes are the record lists'.
class cli03 : public Form, public RecordSearchBoxes, public ChangeListener {
 public:
  explicit cli03(Context& ctx);

  QLabel* Label1;         // "    Clienti Selezionati "
  QLineEdit* deslisw;     // which customers the list opened on
  QLineEdit* girow;       // "Per Giro"
  QTableView* flex1;
  QPushButton* Command4;  // "Visualizza/Modifica"
  QPushButton* Command2;  // "Nuovo"
  QPushButton* Command6;  // "Elimina"
  QPushButton* Command5;  // "Sedi di consegna"
  QPushButton* Cmdesc;    // close

  // A click on a grid row: the customer is taken (`clisel`, `dclisel`).
  void takeRow(int row);
  // A double-click on a grid row: taken and opened in the card.
  void openRow(int row);
  // Enter in the grid.
  void gridEnter();
  // Opens the card of the highlighted customer.
  void visualizza();
  // Opens the card on a new customer.
  void nuovo();
  // Opens the delivery sites of the customer chosen last.
  void sedi();
  // Deletes the highlighted customer after asking, then lists again.
  void elimina();
  // Closes the list and forgets the state filter.
  void esci();
  // The grid's column widths.
  void vedo();
  void chiaro() override;

  // A card saved a customer: the list shows it as it is now.
  void recordChanged(const RecordChange& change) override;

  const master::CustomerListSearch& search() const { return search_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void boxChanged(QLineEdit* box);
  // Runs the search; the grid shows row `keepRow` when there is one.
  void reload(int keepRow = -1);
  bool takeCurrentRow();
  // No customer chosen any more (a new search, a deletion).
  void forgetChoice();
  bool gridHasCustomer(int32_t code);
  // The card of `customer`; 0 a new one.
  void openCard(int32_t customer);
  Context& ctx_;
  GridModel* data1_;
  master::CustomerListSearch search_;
  // The grid row last clicked or acted on.
  int row_ = -1;
  // The customer of the row taken last, which the card, the sites and the
  // deletion act on (0: none), whatever customer another window takes.
  int32_t chosen_ = 0;
  QString chosenName_;
};

}  // namespace orva
