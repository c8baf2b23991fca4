#pragma once

#include <cstdint>
#include <optional>

#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::items {

// A supplier-order line, the key of its split over barcodes (`ordean`).
struct OrderLineKey {
  int company = 0;    // codutente
  int year = 0;       // bannoc
  int64_t number = 0; // bnumer
  int line = 0;       // bns
};

// The quantity ordered over all the line's barcodes; nothing when the store
// cannot tell.
std::optional<Currency> orderedTotal(db::Database& db, const OrderLineKey& key);

// Deletes the line's split rows, all or none. False when the store refused.
bool deleteOrderSplit(db::Database& db, const OrderLineKey& key);
// Deletes the split rows of every line of order `number` of `company` and
// `year`, all or none. False when the store refused.
bool deleteOrderSplits(db::Database& db, int company, int year, int64_t number);

// Every split row of order `number` with nothing confirmed (`qcon` 0)
// takes its ordered quantity; a row confirmed already keeps what it has.
// All or none. False when the store refused.
bool confirmOrderSplits(db::Database& db, int company, int year, int64_t number);

}  // namespace orva::items
