#pragma once

#include <QString>
#include <cstdint>

#include "stats/PurchaseStatsRun.h"

namespace orva::db {
class Database;
}

namespace orva::stats {

// What the supplier statistics count: the counter-invoices of a company
// whose supplier's invoice date (`datafa`) lies in a period (day numbers,
// 0 = no bound at that end), of one supplier (0 = every one); an item range
// (a first code that is empty or starts with a blank sets none; an empty
// last code leaves the range open upwards) adds the purchases by item.
struct SupplierStatsSelection {
  int company = 0;
  int workingYear = 0;
  int32_t from = 0, to = 0;
  int32_t supplier = 0;
  QString firstItem, lastItem;

  bool hasItemRange() const { return !firstItem.isEmpty() && !firstItem.startsWith(u' '); }
};

struct SupplierStatsRun {
  PurchaseOutcome outcome = PurchaseOutcome::Failed;
  int suppliers = 0;  // rows written in `stafo01`
  int items = 0;      // rows written in `stafo02` (item range only)
};

// The supplier statistics run, one transaction. Empties `stafo01` (and,
// with an item range, `stafo02`), then:
// - with an item range, one `stafo02` row per item of the counter-invoice
//   lines in the range whose line total is neither 0 nor empty: the
//   quantity received, the taxable amount charged (the lines' totals, each
//   rounded to the cent; a goods discount "SM" at none), tax (per
//   VAT rate, on the item's taxable amount at that rate), total, the rate
//   (the lines' one rate, else the tax over the taxable amount) and the
//   average cost (taxable / quantity, 3 decimals); no such line ends the run
//   with NoMovements and both tables empty;
// - one `stafo01` row per supplier: each counter-invoice's taxable total,
//   rounded to the cent, added into the month of its `datafa` (months of any
//   year into the same field) and into `tota`; a counter-invoice without
//   `datafa` counts nowhere. The row's name is that of the supplier's first
//   counter-invoice (by year and number), `anno` the working year.
// A stop or a refused write leaves both tables as they were.
SupplierStatsRun runSupplierStats(db::Database& data, const SupplierStatsSelection& selection,
                                  const RunStepReport& progress = {});

}  // namespace orva::stats
