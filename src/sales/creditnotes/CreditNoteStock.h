#pragma once

#include "documents/LineStock.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// Goods a customer gives back come back into stock through the credit
// note's own movement, for every item line whose barcode is known, whatever
// the type's stock switch or the item's management type say. A negative
// quantity takes goods out again. The changes a line's write makes are the
// core's `lineStockChanges`, its stored goods `storedLineStock`.
using ReturnedGoods = documents::LineStock;

// Returns `goods` to stock: the item's sold quantity falls and its stock
// grows, its stock value grows at its average cost; the barcode's counters
// follow. A line without a known barcode moves nothing. False only when the
// store refused.
bool returnGoods(db::Database& data, const ReturnedGoods& goods);

}  // namespace orva::sales
