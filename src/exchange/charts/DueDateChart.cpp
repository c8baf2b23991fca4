/*
 * Turns the selected due dates into the figures a chart is drawn from. chartSlots() gets one sum
 * per category from the database; chartTotal() adds them up, and its result is the `total` that
 * chartPercent() and barEnd() measure a slot against. barRows() is separate geometry, needing just
 * the number of bars and the space.
 */
#include "exchange/charts/DueDateChart.h"

#include <QStringList>
#include <QVariantList>
#include <algorithm>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"

namespace orva::exchange {

namespace {

QString chartPartyKind(DueDateParty party) {
  return party == DueDateParty::Supplier ? QStringLiteral("F") : QStringLiteral("C");
}

}  // namespace

// Each optional condition goes into `where` together with its value in `values`, because the ?
// marks are bound by position. Two conditions are there from the start, so the WHERE is never
// empty.
QList<ChartSlot> chartSlots(db::Database& data, const ChartSelection& selection) {
  QStringList where{QStringLiteral("s.codutente = ?"), QStringLiteral("s.tipmov = ?")};
  QVariantList values{selection.company, chartPartyKind(selection.party)};
  if (!selection.paid.isEmpty()) {
    where << QStringLiteral("s.pagato = ?");
    values << selection.paid;
  }
  if (selection.category != 0) {
    where << QStringLiteral("s.codcategoria = ?");
    values << selection.category;
  }
  if (selection.partyCode != 0) {
    where << QStringLiteral("s.codclifor = ?");
    values << selection.partyCode;
  }
  if (selection.from != 0) {
    where << QStringLiteral("s.datascadenza >= ?");
    values << dateOfDayNumber(selection.from);
  }
  if (selection.to != 0) {
    where << QStringLiteral("s.datascadenza <= ?");
    values << dateOfDayNumber(selection.to);
  }
  // Amounts are stored to four decimals: summed as whole ten-thousandths
  // they add up exactly, whatever their number.
  const QString sql = QStringLiteral(
                          "SELECT COALESCE(s.codcategoria, 0) AS cat, MAX(c.dsccategoria) AS des, "
                          "COALESCE(SUM(CAST(ROUND(s.importo * 10000) AS INTEGER)), 0) AS units "
                          "FROM scadenze s LEFT JOIN categorie c ON c.codcategoria = s.codcategoria WHERE ") +
                      where.join(QStringLiteral(" AND ")) +
                      QStringLiteral(" GROUP BY COALESCE(s.codcategoria, 0) ORDER BY cat");
  QList<ChartSlot> categories;
  for (auto rs = db::Recordset::query(data, sql, values); !rs.eof(); rs.moveNext()) {
    ChartSlot slot;
    slot.code = rs.number(QStringLiteral("cat"));
    slot.description = rs.text(QStringLiteral("des")).left(15).leftJustified(15, u' ');
    // The query rounds before it casts, since a cast alone may cut 2899.9999 to 2899. An amount of
    // 12.34 arrives here as 123400.
    slot.sum = Currency::fromRaw(rs.number(QStringLiteral("units")));
    categories.append(slot);
  }
  return categories;
}

Currency chartTotal(const QList<ChartSlot>& categories) {
  Currency total;
  for (const ChartSlot& s : categories) total += s.sum;
  return total;
}

Decimal chartPercent(Currency sum, Currency total) {
  if (total.isZero()) return Decimal();
  // Multiplying first leaves a single rounding. Slots are rounded one by one, so three equal ones
  // give 33.3333 each and 99.9999 together.
  return Decimal::quotient(Decimal(sum) * 100, Decimal(total), 4);
}

int barEnd(Currency sum, Currency total) {
  if (total.isZero()) return 100;
  // A slot of 1 in a total of 8 gives 62.5, rounded to 62, so its bar ends at 162.
  const Decimal end = Decimal::quotient(Decimal(sum) * 500, Decimal(total), 0) + 100;
  return int(end.units());
}

BarRows barRows(int count, double top, double bottom) {
  BarRows rows;
  rows.top = top;
  rows.height = count <= 15 ? 20 : 10;
  // A row takes 1.5 heights with its gap: 15 bars between 50 and 410 get 360 / 22.5 = 16, and 15
  // steps of 24 fill the 360. The test on `count` also avoids dividing by zero.
  if (count > 0) rows.height = std::min(rows.height, std::max(0.0, bottom - top) / (1.5 * count));
  rows.gap = rows.height / 2;
  return rows;
}

}  // namespace orva::exchange
