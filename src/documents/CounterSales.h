#pragma once

#include <cstdint>

#include "documents/DocumentTables.h"
#include "documents/DocumentVariants.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::documents {

// One counter sale: the day's (`vengio` "S") or a closed one.
struct CounterSale {
  bool day = true;
  int company = 0;
  int year = 0;
  int32_t number = 0;  // 0: a sale not yet numbered

  const DocumentTables& tables() const { return day ? kDayCounterSales : kClosedCounterSales; }
  const DocumentVariants& variants() const { return day ? kDayCounterSaleVariants : kClosedCounterSaleVariants; }
  DocumentKey key() const { return {company, year, number, QString()}; }
};

// What the sale form shows under its lines and the sale's printout prints.
struct CounterSaleTotals {
  Currency quantity;
  Currency gross;     // quantity x price
  Currency net;       // the lines' totals
  Currency discount;  // gross - net, to cents
  int lines = 0;
  // False when a sum would pass what an amount holds: the figures are then
  // not the sale's, and are never stored.
  bool inRange = true;
};

// The totals of the sale's lines (zero for a sale without lines).
CounterSaleTotals counterSaleTotals(db::Database& data, const CounterSale& sale);

}  // namespace orva::documents
