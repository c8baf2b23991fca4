#pragma once

#include "platform/forms/Form.h"
#include "master/sites/SiteMessages.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class GridModel;

class Context;

// The delivery sites of the customer in `clisel` ("Sedi di Consegna"), with
// buttons to add, open and delete a site. Opened from the customer card and
// the customer list; the current row's site is `sedsel`, which the site card
// `sed01` opens.
class sed02 : public Form {
 public:
  explicit sed02(Context& ctx);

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
  void onLoad() override;
  bool queryClose() override;
  void changeEvent(QEvent* event) override;

 private:
  void reload();
  void rowChanged(int row);
  Context& ctx_;
  GridModel* sites_;
};

}  // namespace orva
