#pragma once

#include <cstdint>

#include "documents/DocumentTables.h"
#include "sales/orders/OrderHeader.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// Deletes the order's lines and its header together, or nothing; the
// numbering is left alone. Orders move no stock, whatever their state. An
// order another user deleted since the window read it is refused (`gone`).
OrderLinesChange deleteOrder(db::Database& data, const documents::DocumentKey& key);

// Deletes line `lineNo` of the order ("Cancella riga"), in one transaction
// with the check of the order's state: an order handed on to a note or an
// invoice, by this window or another clerk's, keeps its line; one deleted
// meanwhile is refused (`gone`).
OrderLinesChange deleteOrderLine(db::Database& data, const documents::DocumentKey& key, int lineNo);

// What a range deletion removed.
struct OrderRangeDeletion {
  bool ok = false;  // false: the store refused and nothing was deleted
  int orders = 0;   // headers
  int lines = 0;    // lines, those of orders without a header too
};

// Deletes the orders of `company` and `year` numbered `first` to `last`
// (both included), headers and lines, in one transaction. Orders take no
// counter, so the numbering is left alone.
OrderRangeDeletion deleteOrderRange(db::Database& data, int company, int year, int32_t first,
                                    int32_t last);

}  // namespace orva::sales
