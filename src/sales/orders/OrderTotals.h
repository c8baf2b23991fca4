#pragma once

#include <vector>

#include "documents/DocumentTables.h"
#include "documents/VatBreakdown.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// What the order entry shows under its lines (`caltot`), recomputed from
// the stored lines; nothing of it is stored.
struct OrderTotals {
  int64_t parcels = 0;  // packages, each line's added and rounded to a whole number
  Currency quantity;    // every line's quantity
  Currency gross;       // quantity x unit price (the promotion price when there is one)
  Currency net;         // the line amounts
  Currency discount;    // gross - net
  Currency vat;         // the tax of the sale slots of the VAT summary
  Currency total;       // net + vat
  int lines = 0;
  // The VAT summary the tax comes from (the order's rule).
  documents::VatSummary summary;
};

OrderTotals orderTotals(db::Database& data, const documents::DocumentKey& key);

// The discount typed under the totals applied to every line of the order:
// each line stores it as its first discount and its amount again by the
// order's line rule (the second discount stays as it is, never applied).
// One transaction; false when the store refused (nothing changed).
bool applyOrderDiscount(db::Database& data, const documents::DocumentKey& key, Currency discount);

}  // namespace orva::sales
