#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <optional>

#include "platform/types/Currency.h"
#include "platform/types/Decimal.h"
#include "print/PrintedDocument.h"

namespace orva::db {
class Database;
}

namespace orva::stats {

// The turnover list's query over the statistics rows of `stati01`: its
// columns under the list's captions, in the order chosen ("V" sale value,
// "Q" quantity, "A" description, each largest first), or narrowed by a
// search: descriptions or codes from the typed text on, ascending. Only
// the box typed in last narrows the list.
class TurnoverQuery {
 public:
  explicit TurnoverQuery(const QString& order);
  void searchDescriptionFrom(const QString& text);
  void searchCodeFrom(const QString& text);
  QString sql() const;
  const QVariantList& params() const { return params_; }
  // The query as the list loaded: every row, in the order chosen.
  QString loadedSql() const;

 private:
  QString where_, order_, loadedOrder_;
  QVariantList params_;
};

// The totals under the list, over every row as loaded: a row without a
// quantity counts in none; an empty amount counts as 0. The average margin
// is on the sale value, and has no value while either total is 0.
struct TurnoverTotals {
  int rows = 0;
  Currency quantity, cost, sales;
  std::optional<Decimal> margin;
};
TurnoverTotals turnoverTotals(db::Database& data);

// The texts of the total boxes.
struct TurnoverTotalTexts {
  QString quantity, cost, sales, margin;
};
TurnoverTotalTexts turnoverTotalTexts(const TurnoverTotals& totals);

// The list's title and period line by the documents counted ("F", "B",
// "T") and the period (a last day of 0 is today; a first day of 0 shows
// as the start of the day numbers).
QString turnoverListTitle(const QString& documents);
QString turnoverPrintTitle(const QString& documents);
QString turnoverPeriod(int32_t from, int32_t to, const QDate& today);

// The print of the rows the list shows (`sql` with `params`, in its order):
// quantity and average cost to 2 decimals, average price to 3, sale value
// to 2, cost as stored, margin followed by " %"; the header's group, period
// and title, the customer of a run for one (none: every customer) and the
// total boxes' texts.
struct TurnoverPrint {
  QString sql;
  QVariantList params;
  QString documents, group, period, customer;
  TurnoverTotalTexts totals;
};
print::PrintedDocument turnoverDocument(db::Database& data, int company, const TurnoverPrint& p,
                                        const QDateTime& now);
// What the print adds to each row: the figures as printed.
inline constexpr const char* kTurnoverRowFields[] = {"qta", "costom", "valcos", "prezzom", "valven", "marg"};
inline constexpr const char* kTurnoverFigures[] = {"titolo", "gruppo", "periodo", "selezione", "totqua",
                                                   "totcos", "totven", "ricmed"};

}  // namespace orva::stats
