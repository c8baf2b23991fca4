#pragma once

#include <QList>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/forms/Form.h"
#include "platform/forms/RecordChange.h"
#include "stock/InventoryList.h"
#include "stock/InventoryOpening.h"

class QLineEdit;
class QPushButton;
class QTableView;

namespace orva {
class Context;
class FormRegistry;
class GridModel;
}  // namespace orva

namespace orva::stock {

// The inventories of the year within the selection: open one in the form
// of its kind, total them, print one or the list. An inventory written or
// deleted elsewhere shows here at once.
class inv01 : public Form, public ChangeListener {
 public:
  // Opens the chosen inventory in its kind's entry form; an entry open
  // already reads it at once. The entry forms stand above the list (they
  // read it again once an inventory is gone), so their registration hands
  // the list this step.
  using OpenEntry = std::function<void(FormRegistry& forms, const InventoryOpening& opening)>;
  inv01(Context& ctx, OpenEntry openEntry);
  // The selection the list shows, handed by its opener before its load;
  // none handed: the company's inventories of the working year at its load.
  void openOn(const InventoryListFilter& selection) { selection_ = selection; }
  void recordChanged(const RecordChange& change) override;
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
  OpenEntry openEntry_;
  std::optional<InventoryListFilter> selection_;
  GridModel* Data1 = nullptr;
  QList<QWidget*> totals_;
};

}  // namespace orva::stock
