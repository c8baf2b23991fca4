/*
 * Works out the commission on each document of a turnover selection, either as a printable listing
 * or as a bare total. Both paths run the query built from the selection, turn each row into a
 * ListedDocument and put it through one CommissionRule, adding the amounts through one
 * CheckedMoney. Both objects are asked whether they stayed in range only after the last row, so a
 * single flag answers for the whole run.
 */
#include "stats/TurnoverPrint.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "print/ListingDocument.h"
#include "print/layouts/TurnoverLayouts.h"

namespace orva::stats {

namespace turnover_print {

ListedDocument listedOf(const print::StoredRow& row) {
  ListedDocument d;
  d.year = int(row.number(QStringLiteral("anno")));
  d.number = int32_t(row.number(QStringLiteral("numero")));
  d.series = row.str(QStringLiteral("codtipdoc"));
  d.list = row.str(QStringLiteral("codlis"));
  d.type = row.str(QStringLiteral("tipo"));
  d.taxable = Currency::fromVariant(row.value(QStringLiteral("imponibile")));
  return d;
}

// A day number of 0 is an open bound and becomes a null date instead of being converted like a
// real day.
QDate boundOf(int32_t day) { return day == 0 ? QDate() : dateOfDayNumber(day); }

}  // namespace turnover_print

using namespace turnover_print;

TurnoverPrint turnoverPrint(db::Database& data, const TurnoverSelection& s, const QString& agentName,
                            const QString& taxableText, const QString& marginText, const QDateTime& now) {
  TurnoverPrint out;
  const TurnoverQuery q = turnoverQuery(s);
  QList<print::StoredRow> rows = print::listingRows(data, q.sql, q.params, {QStringLiteral("Data")});
  CommissionRule rule(data, s.side, s.company, s.agent);
  CheckedMoney money;
  Currency total;
  for (print::StoredRow& row : rows) {
    const DocumentCommission c = rule.of(listedOf(row));
    // A document without a rate gets an empty text here, yet its amount is still written to the
    // row and added to the total.
    row.set(QString::fromLatin1(print::kTurnoverRowFields[0]), c.rate ? formatNumber(*c.rate, QStringLiteral("###,##0.00")) : QString());
    row.set(QString::fromLatin1(print::kTurnoverRowFields[1]), c.amount.toDouble());
    money.add(total, c.amount);
  }
  out.rows = int(rows.size());
  out.inRange = rule.inRange() && money.inRange();
  // The agent's name is brought to exactly 35 characters: one of 40 loses its last five, one of 10
  // gains 25 spaces.
  const QVariantMap figures{
      {QString::fromLatin1(print::kTurnoverFigures[0]), agentName.left(35).leftJustified(35, u' ')},
      {QString::fromLatin1(print::kTurnoverFigures[1]), taxableText},
      {QString::fromLatin1(print::kTurnoverFigures[2]), marginText},
      {QString::fromLatin1(print::kTurnoverFigures[3]), formatNumber(total, QStringLiteral("###,###,##0.00"))},
  };
  out.document = print::listingDocument(data, s.company, rows, boundOf(s.from), boundOf(s.to), figures, now);
  return out;
}

TurnoverCommissions turnoverCommissions(db::Database& data, const TurnoverSelection& s) {
  TurnoverCommissions out;
  const TurnoverQuery q = turnoverQuery(s);
  CommissionRule rule(data, s.side, s.company, s.agent);
  CheckedMoney money;
  const bool sales = s.side == AgentSide::Sales;
  for (auto rs = db::Recordset::query(data, q.sql, q.params); !rs.eof(); rs.moveNext()) {
    ListedDocument d;
    d.year = int(rs.number(QStringLiteral("anno")));
    d.number = int32_t(rs.number(QStringLiteral("Numero")));
    // Read for the sales side only; otherwise the series keeps its default.
    if (sales) d.series = rs.text(QStringLiteral("codtipdoc"));
    d.list = rs.text(QStringLiteral("codlis"));
    d.type = rs.text(QStringLiteral("Tipo"));
    d.taxable = rs.money(QStringLiteral("Imponibile"));
    money.add(out.total, rule.of(d).amount);
    ++out.documents;
  }
  out.inRange = rule.inRange() && money.inRange();
  return out;
}

}  // namespace orva::stats
