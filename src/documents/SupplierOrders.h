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

// What every reader of supplier orders (kSupplierOrders) shares: the series
// they are numbered in, the key of an order, the stock their lines move by
// and their totals.

// The numbering series of supplier orders: the `numeratore` of the type
// "ORDFOR", "OF" when the type names none.
QString supplierOrderSeries(db::Database& data);

// The order of company, year and number `key` (its series is the counter's).
DocumentKey supplierOrderKey(int company, int year, int32_t number, const QString& series);

// The stock switch the lines of an order of state `fl1ts` and type
// `tipodoc` move by: the `maga` of its type once it is fulfilled (its goods
// were received by its delivery note or its counter-invoice, which gave it
// their type); none before, whatever its type says.
QString supplierOrderStockSwitch(db::Database& data, const QString& fl1ts, const QString& tipodoc);

// What the order entry shows under its lines (`caltot`), recomputed from
// the stored lines; nothing of it is stored.
struct SupplierOrderTotals {
  Currency ordered;    // every line's quantity ordered
  Currency delivered;  // every line's quantity received
  Currency taxable;    // final cost x quantity ordered, summed, to cents
  Currency tax;        // its VAT by the order's rule, to cents
  Currency total;      // taxable + tax
  int lines = 0;
  VatSummary summary;  // the VAT summary the amounts come from
};

SupplierOrderTotals supplierOrderTotals(db::Database& data, const DocumentKey& key);

}  // namespace orva::documents
