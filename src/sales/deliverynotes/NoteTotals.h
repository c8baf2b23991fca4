#pragma once

#include "documents/DocumentTables.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The four totals a delivery note shows (`caltot`); a note has no VAT.
// Goods-discount lines ("S") count in none of them.
struct NoteTotals {
  Currency quantity;  // sum of the quantities
  Currency gross;     // quantity x unit price (the promotion price when there is one)
  Currency discount;  // what the line discounts took off
  Currency net;       // sum of the line amounts
  int countedLines = 0;
};

NoteTotals noteTotals(db::Database& data, const documents::DocumentKey& key);

}  // namespace orva::sales
