#include "stats/MonthlyTurnover.h"

#include "platform/db/Database.h"
#include "platform/db/RowReader.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/types/Decimal.h"
#include "stats/DocumentLineRules.h"

namespace orva::stats {

namespace monthly_turnover {

// `part` / `base` x 100 to four decimals; 0 when the base is 0.
Currency percentOf(Currency part, Currency base) {
  if (base.isZero()) return Currency();
  return Decimal::quotient(Decimal(part) * 100, base, 4).toCurrency();
}

}  // namespace monthly_turnover

QString monthlyAmountText(Currency amount) { return formatNumber(amount, QStringLiteral("###,###,##0.00")); }
QString monthlyPercentText(Currency percent) { return formatNumber(percent, QStringLiteral("##0.00")); }

MonthlyRun runMonthlyTurnover(db::Database& data, int company, int32_t from, int32_t to,
                              const RunStepReport& progress) {
  using monthly_turnover::percentOf;
  MonthlyRun run;
  MonthlyTurnover& f = run.figures;
  // Every counted line in the order the invoices are read: by date, then
  // each invoice's lines.
  QString sql = QStringLiteral(
                    "SELECT CAST(strftime('%m', h.dataor) AS INTEGER) AS mese, l.quantita, l.costof, l.totrig, "
                    "%1 AS segno, %2 AS vendita FROM fatte h JOIN fatmo l ON l.codute = h.codutente "
                    "AND l.bannoc = h.anno AND l.bnumer = h.numero AND l.codtipdoc = h.codtipdoc "
                    "WHERE h.codutente = ? AND h.dataor IS NOT NULL AND COALESCE(l.tipmov, '') <> 'NO'")
                    .arg(creditNoteSign(QStringLiteral("h")), saleFactor(QStringLiteral("h"), QStringLiteral("l")));
  QVariantList params{company};
  sql += countedInvoice(QStringLiteral("h"), params);
  if (from != 0) {
    sql += QStringLiteral(" AND h.dataor >= ?");
    params << dateOfDayNumber(from).toString(Qt::ISODate);
  }
  if (to != 0) {
    sql += QStringLiteral(" AND h.dataor <= ?");
    params << dateOfDayNumber(to).toString(Qt::ISODate);
  }
  sql += QStringLiteral(" ORDER BY h.dataor, h.anno, h.numero, h.codtipdoc, l.bns");
  db::RowReader q(data, sql, params);
  // Each month's value takes every addition at once and is brought to four
  // decimals after it (halves to even): the line's product is never
  // rounded on its own.
  std::array<Decimal, 13> cost{}, turnover{};
  int read = 0;
  while (q.next()) {
    const int64_t m = q.number(0);
    if (m < 1 || m > 12) continue;
    // The sign and the sale factor are whole numbers (-1, 0 or 1).
    const Decimal sign(q.number(4));
    cost[m] = (cost[m] + q.decimal(1) * q.decimal(2) * sign).rounded(4);
    turnover[m] = (turnover[m] + q.decimal(3) * Decimal(q.number(5)) * sign).rounded(4);
    if (progress && ++read % 256 == 0 && !progress(int(m), 12, {})) {
      run.outcome = MonthlyOutcome::Stopped;
      return run;
    }
  }
  if (q.failed()) return run;
  for (int m = 1; m <= 12; ++m) {
    if (!cost[m].fitsCurrency() || !turnover[m].fitsCurrency()) {
      run.outcome = MonthlyOutcome::OutOfRange;
      return run;
    }
    f.cost[m] = cost[m].toCurrency();
    f.turnover[m] = turnover[m].toCurrency();
  }
  CheckedMoney money;
  for (int m = 1; m <= 12; ++m) {
    f.profit[m] = money.difference(f.turnover[m], f.cost[m]);
    money.add(f.totalCost, f.cost[m]);
    money.add(f.totalTurnover, f.turnover[m]);
    f.margin[m] = percentOf(f.profit[m], f.turnover[m]);
    f.variation[m] = percentOf(money.difference(f.turnover[m], f.turnover[m - 1]), f.turnover[m - 1]);
  }
  // The totals as their boxes show them, to the cent.
  const Currency shownCost = f.totalCost.round2AwayFromZero();
  f.totalProfit = money.difference(f.totalTurnover.round2AwayFromZero(), shownCost);
  if (!shownCost.isZero()) f.totalMargin = percentOf(f.totalProfit, shownCost);
  run.outcome = money.inRange() ? MonthlyOutcome::Done : MonthlyOutcome::OutOfRange;
  return run;
}

}  // namespace orva::stats
