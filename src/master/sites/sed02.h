#pragma once

#include "platform/forms/Form.h"
#include "master/sites/SiteMessages.h"
#include "master/sites/SiteOpening.h"
#include "platform/forms/FormWidgets.h"
#include "platform/forms/RecordChange.h"

namespace orva {

class GridModel;

class Context;

// The delivery sites of the customer it is opened on ("Sedi di Consegna"),
// with buttons to add, open and delete a site. Opened from the customer card,
// the customer list and the site card; the current row's site is the one
// the site card `sed01` opens (also kept in `sedsel`).
class sed02 : public Form, public ChangeListener {
 public:
  explicit sed02(Context& ctx);

  // The customer and the site to stand on, handed before the list's load.
  // A list opened without one takes the customer left in `clisel`.
  void openOn(const SiteOpening& opening) {
    opening_ = opening;
    handed_ = true;
  }

  QLabel* Label1;        // the customer's name
  QLabel* Label3;        // the customer's code
  QTableView* DBGrid1;
  QPushButton* Command3; // "Inserimento"
  QPushButton* Command1; // "Visualizza/Modifica"
  QPushButton* Command6; // "Elimina"
  QPushButton* Command2; // close

  // Closes the list and opens the card on a new site.
  void inserimento();
  // Closes the list and opens the card of the chosen site.
  void visualizza();
  // Deletes the chosen site after asking, then lists again.
  void elimina();
  // The grid's column widths.
  void vedo();

 protected:
  void recordChanged(const RecordChange& change) override;
  void onLoad() override;
  bool queryClose() override;
  void changeEvent(QEvent* event) override;

 private:
  void reload();
  void rowChanged(int row);
  // The card of the chosen site (0 a new one), the list shown again after.
  void openCard(int site);
  Context& ctx_;
  GridModel* sites_;
  SiteOpening opening_;
  bool handed_ = false;
  // The site of the current row; 0 none.
  int site_ = 0;
};

}  // namespace orva
