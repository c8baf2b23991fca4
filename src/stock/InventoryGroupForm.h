#pragma once

#include "platform/forms/Form.h"
#include "stock/InventoryOpening.h"

class QComboBox;
class QProgressBar;
class QPushButton;

namespace orva {
class Context;
}

namespace orva::stock {

// "Gruppi Merceologici": adds the stocked items of the group chosen here to
// the whole inventory its entry opened it on, and tells the open forms it
// changed.
class gru01 : public Form {
 public:
  explicit gru01(Context& ctx);
  QComboBox* DBCombo2;
  QPushButton *Command4, *Command6, *stopw;
  QProgressBar* progressw;
  // The inventory of the entry that opens the chooser, before its load.
  void openOn(const InventoryOpening& opening) { opening_ = opening; }
  void conferma();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
  InventoryOpening opening_{.kind = &kWholeInventory};
};

}  // namespace orva::stock
