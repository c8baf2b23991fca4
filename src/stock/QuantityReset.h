#pragma once

#include "stock/Inventory.h"

namespace orva::db {
class Database;
}

namespace orva::stock {

// What the reset of stock quantities clears before a new stock period.
struct ResetChoice {
  bool inventory = false;  // the inventory counters: `qinv`, `einv`
  bool movements = false;  // the movement counters: received, sold, returned; the stock falls back to the inventory
};

// Resets every item once, with or without barcodes, and each barcode once,
// in one transaction: the counters chosen, then each item's average cost
// back to its finished cost and its stock value as stock x that cost. Items
// of every handling type are reset. Nothing changes when the archive holds
// no item and no barcode, when `progress` stops the run or when the store
// refuses a write.
enum class ResetResult { Done, Empty, Stopped, Failed };
ResetResult resetQuantities(db::Database& data, const ResetChoice& choice, const RunStepReport& progress = {});

}  // namespace orva::stock
