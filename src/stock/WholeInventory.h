#pragma once

#include "documents/DocumentTables.h"
#include "stock/Inventory.h"

namespace orva::db {
class Database;
}

namespace orva::stock {

// Fills a whole inventory from the item master: one line per stocked item
// ("M") of `group` (0 all groups) that the inventory does not hold yet, in
// order of description, numbered after its last line; each with the item's
// code, first barcode, description, unit, packaging, VAT code, costs and
// stock on hand, entered ("V") and not counted, so at no amount. One
// transaction through the batch writer.
enum class StockedItemsOutcome { Added, Stopped, TooManyLines, Failed };
struct StockedItemsResult {
  StockedItemsOutcome outcome = StockedItemsOutcome::Failed;
  int added = 0;
};
StockedItemsResult addStockedItems(db::Database& data, const documents::DocumentKey& key, int group,
                                   const RunStepReport& progress = {});

// A new whole inventory: its header (numbered as every inventory is) and
// the items of `group`, in one transaction.
struct NewWholeInventory {
  InventorySave header = InventorySave::Failed;
  StockedItemsResult lines;
};
NewWholeInventory createWholeInventory(db::Database& data, const InventoryHeaderWrite& header, int group,
                                       const RunStepReport& progress = {});

}  // namespace orva::stock
