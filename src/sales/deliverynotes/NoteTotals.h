#pragma once

#include "documents/DocumentTables.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The four totals a delivery note shows (`caltot`); a note has no VAT.
// Goods-discount lines ("S") count in none of them. Each is rounded to
// cents (halves to even) and the discount is what separates the two
// rounded amounts, so the figures add up, as the order the note may be
// made from shows them.
struct NoteTotals {
  Currency quantity;  // sum of the quantities
  Currency gross;     // quantity x unit price (the promotion price when there is one), each to cents
  Currency discount;  // gross - net
  Currency net;       // sum of the line amounts
  int countedLines = 0;
};

NoteTotals noteTotals(db::Database& data, const documents::DocumentKey& key);

}  // namespace orva::sales
