#pragma once

#include <cstdint>

#include "documents/DocumentTables.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// Deletes the order's lines and its header together, or nothing; the
// numbering is left alone. Orders move no stock, whatever their state.
// False when the store refused.
bool deleteOrder(db::Database& data, const documents::DocumentKey& key);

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
