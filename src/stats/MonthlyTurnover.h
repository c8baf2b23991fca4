#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/types/Currency.h"
#include "platform/RunStepReport.h"

namespace orva::db {
class Database;
}

namespace orva::stats {

// The cost, turnover and profit of a period's invoices month by month
// (index 1 to 12 by calendar month; 0 stands for the month before
// January and stays 0), each month's margin on its turnover and its change
// against the month before, in percent with four decimals; a percentage
// whose base is 0 stays 0. Credit notes count with their sign turned.
struct MonthlyTurnover {
  std::array<Currency, 13> cost{}, turnover{}, profit{}, margin{}, variation{};
  Currency totalCost, totalTurnover;
  // The profit total is taken from the two totals as shown (to cents), and
  // the total margin relates it to the cost total shown; with no cost it
  // has no value.
  Currency totalProfit;
  std::optional<Currency> totalMargin;
};

// OutOfRange: a month's sum or the totals passed what an amount holds.
enum class MonthlyOutcome { Done, Stopped, OutOfRange, Failed };

struct MonthlyRun {
  MonthlyOutcome outcome = MonthlyOutcome::Failed;
  MonthlyTurnover figures;
};

// The monthly statistics of `company` over the invoices and credit notes
// dated from `from` to `to` (day numbers; 0 sets no bound): a line's cost
// is its quantity x its finished cost, its turnover its amount as the
// statistics count sales (free goods come off, goods discounts add
// nothing); text lines ("NO") are passed over, the same calendar month of
// several years adds into one row. The lines are taken invoice by invoice
// in date order, and a month's cost and turnover are brought to four
// decimals (halves to even) after each line is added. Reads only. A period
// without invoices gives every figure 0.
MonthlyRun runMonthlyTurnover(db::Database& data, int company, int32_t from, int32_t to,
                              const RunStepReport& progress = {});

// The figures as the form shows them.
QString monthlyAmountText(Currency amount);   // "###,###,##0.00"
QString monthlyPercentText(Currency percent); // "##0.00"

}  // namespace orva::stats
