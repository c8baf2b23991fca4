#pragma once

#include <QString>

#include "documents/DocumentTables.h"
#include "stock/InventoryKinds.h"
#include "stock/InventoryList.h"

namespace orva::stock {

// What the inventory forms are opened on: the inventory, its kind and the
// selection of the list they go back to. The front form hands it to a new
// entry, the list to the entry of the inventory chosen, the entry to its
// confirmation and to the group chooser.
struct InventoryOpening {
  // Company, year, number and the counter series of the inventory's type.
  documents::DocumentKey key{};
  const InventoryKindRules* kind = &kSingleItemsInventory;
  // The document type a new inventory is stored with; a stored one has its own.
  QString type{};
  // A new whole inventory: the item group it is made of (0: every group)
  // and the carrier its header is made with at once.
  int group = 0;
  int32_t carrier = 0;
  // The inventories' list the entry and the confirmation come back to.
  InventoryListFilter list{};
  bool operator==(const InventoryOpening&) const = default;
};

}  // namespace orva::stock
