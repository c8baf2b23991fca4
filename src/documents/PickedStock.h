#pragma once

#include "documents/LineStock.h"

namespace orva::db {
class Database;
}

namespace orva::documents {

// The stock moves of the lines the pick grids write. They count as the
// grids always counted: whatever the item's handling or the document type's
// stock switch, nothing rounded, and an empty (Null) counter stays empty,
// as does a value moved by an empty cost. A row that is not there moves
// nothing. Each answers false when it wrote nothing (StockMoves.h): the
// store refused, or a counter would leave the range of an amount.

// Goods sold off the row of `goods.list` that lists the item: its sold
// quantity (`qven`) grows, its stock (`qgia`) falls. Neither the item nor
// its barcodes move.
StockWrite sellFromListRow(db::Database& data, const LineStock& goods);

// Goods going back to their supplier off the row of `goods.list` that lists
// the item: its returned quantity (`qres`) grows, its stock (`qgia`) falls
// and its stock value (`valgia`) by the quantity at the row's average cost;
// the barcode's returned quantity (`eres`) grows and its stock (`egia`)
// falls. The item itself does not move.
StockWrite returnFromListRow(db::Database& data, const LineStock& goods);

// Goods going back to their supplier off the item and its barcode, for a
// return line whose barcode is found (none found: nothing moves): the
// item's returned quantity (`qres`) grows, its stock (`qgia`) falls and its
// stock value (`valgia`) by the quantity at `goods.cost`, the average cost
// the line was stored with; the barcode's returned quantity (`eres`) grows
// and its stock (`egia`) falls. A negative quantity takes a line back. The
// item is the barcode's own.
StockWrite returnOffItemAndBarcode(db::Database& data, const LineStock& goods);

// Goods sold off the item and its barcode: the item's sold quantity grows,
// its stock falls and its stock value by the quantity at its average cost
// (kept however low it goes); the barcode's sold quantity (`even`) grows
// and its stock (`egia`) falls.
StockWrite sellOffItemAndBarcode(db::Database& data, const LineStock& goods);

}  // namespace orva::documents
