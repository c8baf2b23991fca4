#pragma once

#include <QString>
#include <cstdint>

#include "documents/DocumentTables.h"
#include "documents/VatBreakdown.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::documents {

// What every reader of customer orders (kCustomerOrders) shares: the
// series they are numbered in, the key of an order and its totals. The
// order entry and the order prints both use these.

// The numbering series of customer orders: the `numeratore` of the type
// "ORDCLI", "OC" when the type names none.
QString orderSeries(db::Database& data);

// The order of company, year and number `key` (its series is the counter's).
DocumentKey orderKey(int company, int year, int32_t number, const QString& series);

// What the order entry shows under its lines (`caltot`) and the order
// prints show in their totals, recomputed from the stored lines; nothing of
// it is stored. The amounts are rounded to cents (halves to even) as an
// invoice rounds its totals, and the total is the sum of the rounded net
// and VAT, so the figures shown add up and the delivery note or invoice
// made from the order shows the same ones.
struct OrderTotals {
  int64_t parcels = 0;  // packages, each line's added and rounded to a whole number
  Currency quantity;    // every line's quantity
  Currency gross;       // quantity x unit price (the promotion price when there is one), each to cents
  Currency net;         // the line amounts
  Currency discount;    // gross - net
  Currency vat;         // the tax of the sale slots of the VAT summary
  Currency total;       // net + vat
  int lines = 0;
  // The VAT summary the tax comes from (the order's rule).
  VatSummary summary;
};

OrderTotals orderTotals(db::Database& data, const DocumentKey& key);

}  // namespace orva::documents
