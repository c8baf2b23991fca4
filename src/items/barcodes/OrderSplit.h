#pragma once

#include <cstdint>
#include <QString>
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

// How many barcodes (`codean`) item `item` has; 0 when the store cannot tell.
int barcodeCount(db::Database& db, const QString& item);

// Makes the line's split rows from the barcodes of its item `item`: one row
// per barcode the line has none for, with the barcode's model and size and
// nothing ordered or delivered yet; the rows already there keep their
// quantities. All or none. False when the store refused.
bool addOrderSplitRows(db::Database& db, const OrderLineKey& key, const QString& item);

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
