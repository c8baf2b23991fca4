/*
 * Builds the printable listing of an agent's documents, with a commission on each row and their
 * total. The rows come from the same query as the screen list, one CommissionRule works out each
 * row, and the finished rows join the heading figures in one listing document. A second entry
 * point runs the same steps for the commission figures alone. Nothing is printed here; the caller
 * tests inRange first.
 */
#include "stats/AgentTurnoverPrint.h"

#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "print/ListingDocument.h"
#include "print/layouts/AgentTurnoverLayouts.h"

namespace orva::stats {

namespace agent_turnover_print {

// Year, number and series identify the document for its item-rated lines, the list leads to the
// agent's percentage, and type and taxable amount give the sign and the base.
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

// 0 marks an open end, not a day, so it becomes a null date instead of being converted.
QDate boundOf(int32_t day) { return day == 0 ? QDate() : dateOfDayNumber(day); }

QList<print::StoredRow> listedRows(db::Database& data, const AgentTurnoverSelection& s) {
  const AgentTurnoverQuery q = agentTurnoverQuery(s);
  return print::listingRows(data, q.sql, q.params, {QStringLiteral("Data")});
}

// Puts each row's rate and commission into it; the sum of the commissions
// as they print.
AgentTurnoverCommissions addCommissions(db::Database& data, const AgentTurnoverSelection& s, QList<print::StoredRow>& rows) {
  AgentTurnoverCommissions out;
  // One rule serves all rows: it reads the item-rated lines once and remembers the list
  // percentages, which a rule for each row would read again.
  CommissionRule rule(data, s);
  CheckedMoney money;
  for (print::StoredRow& row : rows) {
    const DocumentCommission c = rule.of(listedOf(row));
    // A document without a percentage gets an empty text, which keeps it apart from a percentage
    // of 0.
    row.set(QString::fromLatin1(print::kAgentTurnoverRowFields[0]),
            c.rate ? formatNumber(*c.rate, QStringLiteral("###,##0.00")) : QString());
    row.set(QString::fromLatin1(print::kAgentTurnoverRowFields[1]), c.amount.toDouble());
    // The amounts added are already rounded, so the total agrees with the printed column: three
    // documents of 33.33 at 10% give 3.33 each and 9.99 together, not the 10.00 of 99.99 at once.
    money.add(out.total, c.amount);
    ++out.documents;
  }
  // Read after the loop, because working out a row can still turn the rule's flag to false.
  out.inRange = rule.inRange() && money.inRange();
  return out;
}

}  // namespace agent_turnover_print

using namespace agent_turnover_print;

AgentTurnoverPrint agentTurnoverPrint(db::Database& data, const AgentTurnoverSelection& s, const QString& agentName,
                            const QString& taxableText, const QString& marginText, const QDateTime& now) {
  AgentTurnoverPrint out;
  QList<print::StoredRow> rows = listedRows(data, s);
  const AgentTurnoverCommissions c = addCommissions(data, s, rows);
  out.rows = c.documents;
  out.inRange = c.inRange;
  // The keys are taken from the layout's array by position: name, taxable sum, margin, commission
  // total. Reordering that array would put the values under the wrong headings.
  const QVariantMap figures{
      {QString::fromLatin1(print::kAgentTurnoverFigures[0]), agentName.left(35).leftJustified(35, u' ')},
      {QString::fromLatin1(print::kAgentTurnoverFigures[1]), taxableText},
      {QString::fromLatin1(print::kAgentTurnoverFigures[2]), marginText},
      {QString::fromLatin1(print::kAgentTurnoverFigures[3]), formatNumber(c.total, QStringLiteral("###,###,##0.00"))},
  };
  out.document = print::listingDocument(data, s.company, rows, boundOf(s.from), boundOf(s.to), figures, now);
  return out;
}

AgentTurnoverCommissions agentTurnoverCommissions(db::Database& data, const AgentTurnoverSelection& s) {
  QList<print::StoredRow> rows = listedRows(data, s);
  return addCommissions(data, s, rows);
}

}  // namespace orva::stats
