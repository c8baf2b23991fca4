#pragma once

#include "stock/ItemSelectionForm.h"

class QComboBox;

namespace orva::stock {

// The items-to-count selection `art17`: print order, stock choice and a
// supplier, handed to the stock check grid through the working state.
class art17 : public ItemSelectionForm {
 public:
  explicit art17(Context& ctx);

  QComboBox* DBCombo2;

  // The supplier whose name the combo shows; none (no filter) for a text
  // that names no supplier, an empty one included.
  void supplierTyped(const QString& text);

 protected:
  void onLoad() override;
};

}  // namespace orva::stock
