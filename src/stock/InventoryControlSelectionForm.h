#pragma once

#include "stock/ItemSelectionForm.h"

class QCheckBox;
class QComboBox;

namespace orva::stock {

// The inventory control selection `lis02b`: supplier, count type, stock
// choice and "only differences", handed to `art09b` through the working
// state.
class lis02b : public ItemSelectionForm {
 public:
  explicit lis02b(Context& ctx);

  QComboBox* DBCombo2;
  QCheckBox* solo;

  void supplierChosen(int row);

 protected:
  void onLoad() override;
};

}  // namespace orva::stock
