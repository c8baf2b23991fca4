#pragma once

#include "items/lookup/ItemLookupForm.h"

namespace orva::items {

// The item look-up of the document, list, inventory and statistics forms:
// finds a barcode row in use by code, description, EAN code or supplier and
// hands its item to the registered caller (ItemHandOff).
class Art14 : public ItemLookupForm {
 public:
  explicit Art14(Context& ctx);

 protected:
  void handOff(const ItemSearch::Row& row) override;
  const QList<ItemLookupFocus>& focusAfterChoice() const override { return itemLookupFocus(); }
};

}  // namespace orva::items
