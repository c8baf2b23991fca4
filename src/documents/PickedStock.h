#pragma once

#include "documents/LineStock.h"

namespace orva::db {
class Database;
}

namespace orva::documents {

// The stock move of the returns' lines: whatever the item's handling or the
// document type's stock switch, nothing rounded, and an empty (Null)
// counter stays empty, as does a value moved by an empty cost. A row that
// is not there moves nothing. It answers false when it wrote nothing
// (StockMoves.h): the store refused, or a counter would leave the range of
// an amount.

// Goods going back to their supplier off the item and its barcode, for a
// return line whose barcode is found (none found: nothing moves): the
// item's returned quantity (`qres`) grows, its stock (`qgia`) falls and its
// stock value (`valgia`) by the quantity at `goods.cost`, the average cost
// the line was stored with; the barcode's returned quantity (`eres`) grows
// and its stock (`egia`) falls. A negative quantity takes a line back. The
// item is the barcode's own.
StockWrite returnOffItemAndBarcode(db::Database& data, const LineStock& goods);

}  // namespace orva::documents
