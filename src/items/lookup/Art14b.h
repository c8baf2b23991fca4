#pragma once

#include "items/lookup/ItemLookupForm.h"

namespace orva::items {

// The item look-up of the upper bound of an item range: every barcode row by
// code or description, handed to the registered caller (RangeItemHandOff).
class Art14b : public ItemLookupForm {
 public:
  explicit Art14b(Context& ctx);

  // The description of the chosen row, as the grid showed it.
  QString dessel;

 protected:
  void handOff(const ItemSearch::Row& row) override;
  const QList<ItemLookupFocus>& focusAfterChoice() const override { return rangeItemLookupFocus(); }
};

}  // namespace orva::items
