#pragma once

#include <QList>
#include <cstdint>
#include <functional>

#include "platform/forms/Form.h"
#include "stock/InventoryList.h"

class QLineEdit;
class QPushButton;
class QTableView;

namespace orva {
class Context;
class GridModel;
}  // namespace orva

namespace orva::stock {

// The inventories of the year within the selection: open one in the form
// of its kind, total them, print one or the list.
class inv01 : public Form {
 public:
  // Reads the chosen inventory (`nrdoc`) into its kind's entry form when
  // that form is open already; one not open reads it as it loads. The
  // entry forms stand above the list (they read it again once an inventory
  // is gone), so their registration hands the list this step.
  using ReloadEntry = std::function<void(Form& entry)>;
  inv01(Context& ctx, ReloadEntry reloadEntry);
  QTableView* flex1;
  QLineEdit *timpw, *tivaw, *totaw;
  QPushButton *Command4, *Command1, *Command2, *Command5, *Command3;

  void reload();
  void openChosen();
  void caltot();
  // "Stampa Elenco": the listed inventories on the program's current printer.
  void stampaElenco();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget*) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  int32_t chosenNumber() const;
  void printChosen();
  InventoryListFilter filter() const;
  Context& ctx_;
  ReloadEntry reloadEntry_;
  GridModel* Data1 = nullptr;
  QList<QWidget*> totals_;
};

}  // namespace orva::stock
