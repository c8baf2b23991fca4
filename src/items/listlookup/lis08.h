#pragma once

#include <optional>

#include "master/pricelists/PriceListOpening.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class GridModel;

class Context;

// "Gestione Listini": chooses the sale price list, and the date its rows are
// valid from, that the sale price-list rows editor `art12` is to work on.
// Opening it drops the working price list; a click on a row makes that list
// the working one (`lisatt`, `dlisatt`); Enter on a row opens the editor on
// it and keeps the chooser open; "Crea  Listini" hands the date over in
// `datvsel`, closes the chooser and opens the editor. Writes no table.
class lis08 : public Form {
 public:
  explicit lis08(Context& ctx);

  QTableView* flex1;
  QLineEdit* ricw;       // "Ricerca": lists from this description on
  QLineEdit* data1w;     // "Valido dal"
  QLineEdit* data2w;     // " Al": shown only
  QPushButton* Command1; // "Crea  Listini"
  QPushButton* Command2; // exit

  void search();
  // A click on a row / Enter in the grid on a row; a row that is not there
  // (an empty grid) chooses nothing.
  void rowClicked(int row);
  void rowEntered(int row);
  // Checks the typed date and opens the rows editor of the chosen list from that day.
  void crea();
  // The grid's column widths.
  void vedo();

  GridModel& model() const { return *model_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;

 private:
  bool takeRow(int row);
  void run(const QString& where, const QVariantList& params);
  Context& ctx_;
  GridModel* model_;
  // The list of the row taken last, which the rows editor opens on,
  // whatever list another window takes in hand; none before a row is taken.
  std::optional<PriceListOpening> chosen_;
};

}  // namespace orva
