#pragma once

#include <memory>

#include "platform/forms/Form.h"
#include "stock/InventoryControl.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace orva {
class Context;
class GridModel;
namespace db {
class Database;
}
}  // namespace orva

namespace orva::stock {

// The inventory control selection `lis02b`: supplier, count type, stock
// choice and "only differences", handed to `art09b` through the working
// state.
class lis02b : public Form {
 public:
  explicit lis02b(Context& ctx);

  QComboBox* DBCombo2;
  QRadioButton *Option1, *Option2, *Option3;  // "Inventariate", "Non inventariate", "Tutti"
  QRadioButton *Option4, *Option5, *Option6;  // "Tutti", "Con Giacenza", "Senza Giacenza"
  QCheckBox* solo;
  QPushButton *Command1, *Command2;

  void supplierChosen(int row);
  void conferma();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
};

// The inventory control list `art09b`: the chosen items' counts against
// their stock, the differences written into the items, searches, header
// sorts, totals and the printout with the reserve notes.
class art09b : public Form {
 public:
  explicit art09b(Context& ctx);

  QLineEdit* deslisw;
  QLineEdit *ricw, *gruw, *forw, *codw;
  QTableView* flex1;
  QLineEdit *tacqw, *tgiaw, *tvenw, *tresw;
  QPushButton *Command1, *Command4, *Cmdesc;

  GridModel& rows() { return *data1_; }
  void headerClicked(int column);
  void cambia();
  void stampa();

 protected:
  void onLoad() override;

 private:
  void reload();
  Context& ctx_;
  GridModel* data1_;
  InventoryControlSelection selection_;
  std::unique_ptr<InventoryControlQuery> query_;
};

// The suppliers by name in a selection's combo, each with its code; none chosen.
void fillSupplierNames(QComboBox& combo, db::Database* data);
// A selection's option button `name` with its caption, added to `frame`'s layout.
QRadioButton* optionIn(Form& form, QWidget* frame, const char* name, const char* caption);

void registerInventoryControlForms(Context& ctx);

}  // namespace orva::stock
