#pragma once

#include <optional>

#include "master/lookup/CustomerSearch.h"
#include "master/lookup/LookupCaller.h"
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
// code or the name typed where F3 was pressed (PartyLookupOpening).
class cli04 : public Form, public PartyLookupTarget, public RouteCustomerLookupTarget {
 public:
  explicit cli04(Context& ctx);

  // Where the search starts. A look-up shown without one (an opener not
  // handing it yet) starts from the customer of the working state.
  void openOn(const PartyLookupOpening& opening) override {
    opening_ = opening;
    routeStop_.reset();
  }
  // From the route form: the route stop the chosen customer joins as well.
  void openOn(const RouteCustomerLookupOpening& opening) override {
    opening_ = opening.start;
    routeStop_ = opening.stop;
  }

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
  std::optional<PartyLookupOpening> opening_;
  std::optional<CustomerRouteStop> routeStop_;
  CustomerSearch search_;
  GridModel* sites_;  // Data2
};

}  // namespace orva
