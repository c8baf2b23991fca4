#pragma once

#include "stock/InventoryControl.h"
#include "stock/ItemSelectionForm.h"

class QCheckBox;
class QComboBox;

namespace orva::stock {

// The inventory control selection `lis02b`: supplier, count type, stock
// choice and "only differences", which `art09b` is opened on.
class lis02b : public ItemSelectionForm {
 public:
  explicit lis02b(Context& ctx);

  QComboBox* DBCombo2;
  QCheckBox* solo;

  void supplierChosen(int row);
  InventoryControlSelection selection() const;

 protected:
  void onLoad() override;
  void openList(FormRegistry& forms, const QString& list) override;

 private:
  int32_t supplier_ = 0;
  QString supplierName_;
};

}  // namespace orva::stock
