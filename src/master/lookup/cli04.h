#pragma once

#include "master/lookup/CustomerSearch.h"
#include "platform/forms/Form.h"
#include "master/lookup/LookupMessages.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class GridModel;

class Context;

// The customer look-up "Gestione Clienti": find a customer by code, by the
// start of the name or by a word of the name, optionally one of its delivery
// sites on the second tab, and hand the choice to the registered calling
// form (CustomerHandOff). Opened from the callers' customer fields with the
// typed code in `clisel` or the typed name in `dclisel`.
class cli04 : public Form {
 public:
  explicit cli04(Context& ctx);

  QTabWidget* SSTab1;
  QLineEdit* codcliw;    // search by code
  QLineEdit* ricw;       // search by name; Enter: word search
  QTableView* flex1;     // the customers found
  QLineEdit* codcw;      // "Sedi": the customer whose sites are listed
  QLineEdit* descli2w;
  QTableView* flex2;     // that customer's sites
  QPushButton* Command2; // "Nuovo"
  QPushButton* Command4; // "Visualizza/Modifica"
  QPushButton* Cmdesc;   // close

  // The handlers, public so tests and the keys drive the same paths.
  void codeChanged();
  void nameChanged();
  void wordSearch();
  void tabChanged();
  // Chooses the customer of a grid row / the site of a sites-grid row; the
  // hand-off runs and the look-up closes. A row that is not there does
  // nothing.
  void chooseCustomer(int row);
  void chooseSite(int row);
  // Opens the card on a new customer.
  void nuovo();
  // Opens the card of the chosen customer.
  void visualizza();

  // The grid's column widths.
  void vedo();
  // The column widths of the second grid.
  void vedo2();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
  void fieldEntered(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void handOffAndClose();
  void buildCustomersTab();
  void buildSitesTab();
  void connectKeys();
  void afterCustomerSearch();
  Context& ctx_;
  CustomerSearch search_;
  GridModel* sites_;  // Data2
};

}  // namespace orva
