/*
 * Adds up the day's sale lines and moves the day's sales into the closed tables. closeDay lists
 * the sales first, then for each one takes a closed number, copies the header and the lines, and
 * deletes the day rows, all inside one transaction. A step that fails returns before the commit
 * with done still false. The counts in the result may already be above zero by then, so callers
 * must look at done first.
 */
#include "sales/counter/DailyClosing.h"

#include <QHash>

#include "documents/DocumentTables.h"
#include "documents/Numbering.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::sales {

namespace daily_closing {

// Copies every field of the row `from` stands on into the row `to` is
// adding, but those the closing gives anew.
void copyRow(const db::Recordset& from, db::Recordset& to, const QStringList& renumbered) {
  for (int i = 0; i < from.fieldCount(); ++i) {
    const QString name = from.fieldName(i);
    // Fields the target table lacks are skipped, as are the key fields, which the caller has
    // already set to their new values.
    if (renumbered.contains(name, Qt::CaseInsensitive) || !to.hasField(name)) continue;
    to.setField(name, from.field(name));
  }
}

}  // namespace daily_closing

DayTotals dayTotals(db::Database& data, int company, int year) {
  DayTotals t;
  QString sql = QStringLiteral("SELECT prezzo, quantita, totrig FROM venmot WHERE bannoc = ?");
  QVariantList params{year};
  if (company != 0) {
    sql += QStringLiteral(" AND codute = ?");
    params << company;
  }
  sql += QStringLiteral(" ORDER BY bnumer, bns");
  for (auto rs = db::Recordset::query(data, sql, params); !rs.eof(); rs.moveNext()) {
    ++t.lines;
    const Currency quantity = rs.money(QStringLiteral("quantita"));
    // The running sum is rounded after each line. Two lines of 1.99 by 0.3 give 0.597, kept as
    // 0.60, then 1.197, kept as 1.20; rounding once at the end would give 1.19. A line with a Null
    // price still counts in lines and copies.
    if (!rs.isNull(QStringLiteral("prezzo"))) t.gross = (t.gross + rs.money(QStringLiteral("prezzo")) * quantity).round2();
    if (!rs.isNull(QStringLiteral("totrig"))) t.net += rs.money(QStringLiteral("totrig"));
    t.copies += quantity;
  }
  // Only the subtraction uses the rounded net; t.net keeps the plain sum of totrig.
  t.discount = t.gross - t.net.round2();
  return t;
}

ClosingResult closeDay(db::Database& data, int company) {
  using daily_closing::copyRow;
  ClosingResult result;
  QString sql = QStringLiteral("SELECT * FROM ventet");
  QVariantList params;
  if (company != 0) {
    sql += QStringLiteral(" WHERE codutente = ?");
    params << company;
  }
  sql += QStringLiteral(" ORDER BY anno, numero");
  db::Transaction tx(data);
  QHash<int, int32_t> lastClosed;  // per year
  const QStringList headerKey{QStringLiteral("anno"), QStringLiteral("numero")};
  const QStringList lineKey{QStringLiteral("bannoc"), QStringLiteral("bnumer"), QStringLiteral("bns")};
  // The sales to close, read before any is moved.
  QList<QPair<int, int32_t>> sales;
  for (auto rs = db::Recordset::query(data, sql, params); !rs.eof(); rs.moveNext())
    sales.append({static_cast<int>(rs.number(QStringLiteral("anno"))),
                  static_cast<int32_t>(rs.number(QStringLiteral("numero")))});
  const documents::Numbering numbering(data);
  for (const auto& [year, dayNumber] : sales) {
    // The closed sales of a year go on from the highest closed number.
    if (!lastClosed.contains(year)) {
      // Asked once per year, then counted on in lastClosed. With 120 the highest closed number,
      // next is 121 and 120 is stored, so the increment below gives the first sale 121 and the
      // second 122.
      const std::optional<int32_t> next =
          numbering.nextAfterHighest(documents::kClosedCounterSales.numbering(), year);
      if (!next) return result;
      lastClosed[year] = *next - 1;
    }
    const int32_t closed = ++lastClosed[year];
    {
      auto days = db::Recordset::query(data, QStringLiteral("SELECT * FROM ventet WHERE anno = ? AND numero = ?"),
                                       {year, dayNumber});
      auto header = db::Recordset::table(data, QStringLiteral("vente"), QString());
      header.addNew();
      header.setField(QStringLiteral("anno"), year);
      header.setField(QStringLiteral("numero"), closed);
      copyRow(days, header, headerKey);
      if (!header.update()) return result;
    }
    int lineNo = 0;
    {
    // The block ends this recordset before the DELETE on the same table runs.
    auto lines = db::Recordset::query(
        data, QStringLiteral("SELECT * FROM venmot WHERE bannoc = ? AND bnumer = ? ORDER BY bns"), {year, dayNumber});
    for (; !lines.eof(); lines.moveNext()) {
      ++lineNo;
      const bool allowance = lines.text(QStringLiteral("articoli")).startsWith(QLatin1String("ABBUONO"));
      for (const char* table : {"venmo", "abbuoni"}) {
        // The first letter tells the two tables apart, so renaming either one affects this test.
        // An allowance line is written twice but counted once in result.lines.
        if (table[0] == 'a' && !allowance) continue;
        auto line = db::Recordset::table(data, QString::fromLatin1(table), QString());
        line.addNew();
        line.setField(QStringLiteral("bns"), lineNo);
        line.setField(QStringLiteral("bannoc"), year);
        line.setField(QStringLiteral("bnumer"), closed);
        copyRow(lines, line, lineKey);
        if (!line.update()) return result;
      }
      ++result.lines;
    }
    }
    // The day rows go only after their copies are written, and by the old day number, not the
    // closed one.
    if (!data.exec(QStringLiteral("DELETE FROM venmot WHERE bannoc = ? AND bnumer = ?"), {year, dayNumber}) ||
        !data.exec(QStringLiteral("DELETE FROM ventet WHERE anno = ? AND numero = ?"), {year, dayNumber}))
      return result;
    ++result.sales;
  }
  // A day without sales also reaches this commit, giving done true with sales 0.
  result.done = tx.commit();
  return result;
}

}  // namespace orva::sales
