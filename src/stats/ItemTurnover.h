#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/types/Currency.h"
#include "platform/types/Decimal.h"
#include "platform/RunStepReport.h"

namespace orva::db {
class Database;
}

namespace orva::stats {

// Which documents a turnover run counts: invoices (credit notes included,
// taken off), delivery notes still to invoice, or both.
enum class TurnoverDocuments { Invoices, Notes, Both };

// What a turnover-by-item run works on. A bound of 0 sets none; a customer
// of 0 counts every customer; an empty group counts every group; the list
// state "1" (in the price list) or "2" (not in it) selects on the item's
// `tipart`, anything else counts every item.
struct TurnoverSelection {
  int company = 0;
  int32_t from = 0, to = 0;
  int32_t customer = 0;
  QString group;
  QString listState;
  TurnoverDocuments documents = TurnoverDocuments::Invoices;
};

// One item's sums as the passes leave them and the closing figures.
// `margin` (percent of the sale value, 2 decimals) is unset when the sale
// value is 0; `averagePrice` and `averageCost` (3 decimals) when the
// quantity is 0.
struct TurnoverFigures {
  Currency quantity, sales, cost;
  std::optional<Decimal> margin, averagePrice, averageCost;
};
TurnoverFigures closeTurnover(Currency quantity, Currency sales, Currency cost);

// OutOfRange: a sum passed what an amount holds; nothing was written.
enum class TurnoverOutcome { Done, Empty, Stopped, OutOfRange, Failed };

struct TurnoverRun {
  TurnoverOutcome outcome = TurnoverOutcome::Failed;
  int rows = 0;
  // A pass that selected no document (whatever lines the documents hold).
  bool noInvoices = false, noNotes = false;
};

// The turnover by item: replaces the statistics rows of `stati01` (those
// of no clerk) with one row per item of the chosen documents: quantity,
// sale value (each line's amount rounded to cents, halves to even, before
// it is added, and counted as the statistics count sales: free goods come
// off, goods discounts add nothing), cost (quantity x the line's finished
// cost, rounded the same way), the closing figures, the description and
// unit of the item's first line, its supplier and group (the item card's
// where the line holds none) and its `tipart`. A group selects the lines
// whose group, so taken, is the one chosen. Credit notes count with their
// sign turned. One transaction: a stop or a refused write leaves the table
// as it was; a run that finds nothing leaves no rows.
TurnoverRun runItemTurnover(db::Database& data, const TurnoverSelection& selection,
                            const RunStepReport& progress = {});

// The statistics rows the runs leave in `stati01` are those of no clerk.
inline constexpr const char* kTurnoverRows = "codcom IS NULL";

}  // namespace orva::stats
