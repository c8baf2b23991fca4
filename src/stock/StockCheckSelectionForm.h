#pragma once

#include "stock/ItemSelectionForm.h"
#include "stock/StockCheckGrid.h"

class QComboBox;

namespace orva::stock {

// The items-to-count selection `art17`: print order, stock choice and a
// supplier, which the stock check grid is opened on.
class art17 : public ItemSelectionForm {
 public:
  explicit art17(Context& ctx);

  QComboBox* DBCombo2;

  // The supplier whose name the combo shows; none (no filter) for a text
  // that names no supplier, an empty one included.
  void supplierTyped(const QString& text);
  StockCheckSelection selection() const;

 protected:
  void onLoad() override;
  void openList(FormRegistry& forms, const QString& list) override;

 private:
  int32_t supplier_ = 0;
  QString supplierName_;
};

}  // namespace orva::stock
