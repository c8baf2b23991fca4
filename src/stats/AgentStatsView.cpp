/*
 * Turns the rows that a statistics run leaves in `stati03` into what is shown and printed: query
 * texts, sums, titles, captions and two print documents. The code here only reads that table, so
 * the run must have filled it first, and a later run changes what these functions return. The
 * prints take their rows through the same query functions that callers can use for a view, which
 * keeps columns and order alike. The totals under a print are not summed again: they arrive as
 * finished texts in `AgentBoxTexts`.
 */
#include "stats/AgentStatsView.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "print/ListingDocument.h"
#include "stats/AgentStats.h"
#include "stats/AgentStatsMessages.h"

namespace orva::stats {

namespace agent_view {

// A whole number as the old runtime wrote it into a text: a blank before
// a positive one.
QString signedNumber(int64_t n) { return n >= 0 ? QStringLiteral(" %1").arg(n) : QString::number(n); }


// Keeps a missing value apart from a zero: null gives an empty text, while a stored 0 goes through
// the pattern and prints as a number.
QString formattedOrEmpty(const QVariant& v, const QString& pattern) {
  return v.isNull() ? QString() : formatNumber(Decimal::fromVariant(v), pattern);
}

}  // namespace agent_view

const QString& agentCustomerQuery() {
  // Built once and returned by reference, so the text stays valid for the life of the program.
  static const QString sql = QStringLiteral(
      "SELECT Numero, Clienti, Acquistato, Venduto, Margine, Provvigione, Percentuale FROM stati03 ORDER BY Clienti");
  return sql;
}

const QString& agentItemQuery() {
  static const QString sql = QStringLiteral(
      "SELECT codart AS Codice, desart AS Articolo, Acquistato, Venduto, Margine, Provvigione, Percentuale "
      "FROM stati03 ORDER BY desart");
  return sql;
}

const QString& agentTotalsQuery() {
  // The aliases matter beyond the headings: `agentTotalsDocument` looks up `Acquistato`, `Venduto`
  // and `Margine` by these names.
  static const QString sql = QStringLiteral(
      "SELECT agente AS Codice, dscagente AS Nome, Acquistato, Venduto, Margine FROM stati03 ORDER BY agente");
  return sql;
}

AgentTotals agentTotals(db::Database& data) {
  AgentTotals t;
  auto rs = db::Recordset::query(
      data, QStringLiteral("SELECT COUNT(*) AS righe, orva_sum(Venduto) AS venduto, orva_sum(Acquistato) AS costo "
                           "FROM stati03"));
  // An aggregate without GROUP BY yields one row even over an empty table, where the count is 0.
  // Without a row to read, the zero totals go back as they are.
  if (rs.eof()) return t;
  t.rows = int(rs.number(QStringLiteral("righe")));
  t.sold = Decimal::fromVariant(rs.field(QStringLiteral("venduto")));
  t.cost = Decimal::fromVariant(rs.field(QStringLiteral("costo")));
  return t;
}

QString agentTotalText(const Decimal& total) { return formatNumber(total, QStringLiteral("#,###,##0.00")); }

QString agentMarginText(const AgentTotals& t) {
  // The zero test comes first because sold is the divisor. With 150 sold at a cost of 110, the
  // margin is 40 / 150 x 100, shown as "26,67".
  return t.sold.isZero() ? QString() : formatPlain(agentMargin(t.sold, t.cost));
}

QString agentDocumentWord(QChar kind) {
  return kind == u'F' || kind == u'G' ? QStringLiteral(" Fatture") : QStringLiteral(" Bolle");
}

QString agentDetailTitle(int32_t agent, const QString& name, QChar kind, int32_t from, int32_t to) {
  // `leftJustified` pads but does not cut, so `left(35)` must come first to hold the name to
  // exactly 35 characters. For agent 7 the code takes two characters, " 7", and the document word
  // starts after 2 + 3 + 35 = 40.
  return agent_view::signedNumber(agent) + QStringLiteral("   ") + name.left(35).leftJustified(35, u' ') +
         agentDocumentWord(kind) + QStringLiteral("dal ") + formatDate(dateOfDayNumber(from)) + QStringLiteral(" al ") +
         formatDate(dateOfDayNumber(to));
}

QString agentDetailCaption(int company, const QString& companyName, int year) {
  // All three texts go into a single `arg` call, so a "%1" inside a company name is not taken for
  // a placeholder.
  return QStringLiteral("Statistiche Agenti  %1  %2  %3")
      .arg(agent_view::signedNumber(company), companyName.left(30).leftJustified(30, u' '),
           agent_view::signedNumber(year));
}

QString agentTotalsTitle(QChar kind, int32_t from, int32_t to) {
  QString text = QString::fromUtf8(kAgentTotalsTitle);
  // Any other kind, the blank one included, adds no word and leaves the bare title.
  if (kind == u'F') text += QStringLiteral("Fatture");
  else if (kind == u'B') text += QStringLiteral("Bolle");
  else if (kind == u'T') text += QStringLiteral("Fatture e bolle");
  // A first day alone still says where the period starts; a last day alone
  // is no period to name.
  if (from != 0) {
    text += QStringLiteral(" dal ") + formatDate(dateOfDayNumber(from));
    if (to != 0) text += QStringLiteral(" al ") + formatDate(dateOfDayNumber(to));
  }
  return text;
}

QString agentTotalsCaption(int company, const QString& companyName, int year) {
  return QStringLiteral("Statistiche Agenti  %1  %2  %3")
      .arg(company)
      .arg(companyName.left(30).leftJustified(30, u' '))
      .arg(year);
}

print::PrintedDocument agentDetailDocument(db::Database& data, bool byItem, int company, const QString& agentName,
                                           int32_t from, int32_t to, const AgentBoxTexts& boxes,
                                           const QDateTime& now) {
  const QList<print::StoredRow> rows =
      print::listingRows(data, byItem ? agentItemQuery() : agentCustomerQuery(), {}, {});
  // The names are taken by position, so the order of `kAgentDetailFigures` must match the values
  // here. `boxes.profit` has no place in this print.
  const QVariantMap figures{
      {QString::fromLatin1(kAgentDetailFigures[0]), agentName.left(35).leftJustified(35, u' ')},
      {QString::fromLatin1(kAgentDetailFigures[1]), boxes.cost},
      {QString::fromLatin1(kAgentDetailFigures[2]), boxes.sold},
      {QString::fromLatin1(kAgentDetailFigures[3]), boxes.margin},
  };
  return print::listingDocument(data, company, rows, dateOfDayNumber(from), dateOfDayNumber(to), figures, now);
}

print::PrintedDocument agentTotalsDocument(db::Database& data, int company, int32_t from, int32_t to,
                                           const AgentBoxTexts& boxes, const QDateTime& now) {
  using agent_view::formattedOrEmpty;
  const QString amount = QStringLiteral("###,###,##0.00");
  QList<print::StoredRow> rows = print::listingRows(data, agentTotalsQuery(), {}, {});
  // By reference, since the formatted cells must land in the list handed to `listingDocument`.
  for (print::StoredRow& row : rows) {
    // Cost and sold are read before the cells below are overwritten with text; the profit needs
    // the numbers.
    const QVariant cost = row.value(QStringLiteral("Acquistato"));
    const QVariant sold = row.value(QStringLiteral("Venduto"));
    // A row of another run (the van stock's) carries no sale and no cost:
    // its cells stay empty.
    const QVariant profit =
        cost.isNull() && sold.isNull()
            ? QVariant()
            : QVariant((Decimal::fromVariant(sold) - Decimal::fromVariant(cost)).toDouble());
    // The query has no profit column; this adds it to the row. Sold 1500 and cost 1100 give 400.
    row.set(QString::fromLatin1(kAgentTotalsRowFields[0]), formattedOrEmpty(profit, amount));
    row.set(QStringLiteral("Acquistato"), formattedOrEmpty(cost, amount));
    row.set(QStringLiteral("Venduto"), formattedOrEmpty(sold, amount));
    row.set(QStringLiteral("Margine"), formattedOrEmpty(row.value(QStringLiteral("Margine")), QStringLiteral("##0.00")));
  }
  const QVariantMap figures{
      {QString::fromLatin1(kAgentTotalsFigures[0]), boxes.cost},
      {QString::fromLatin1(kAgentTotalsFigures[1]), boxes.sold},
      {QString::fromLatin1(kAgentTotalsFigures[2]), boxes.profit},
      {QString::fromLatin1(kAgentTotalsFigures[3]), boxes.margin},
  };
  return print::listingDocument(data, company, rows, dateOfDayNumber(from), dateOfDayNumber(to), figures, now);
}

}  // namespace orva::stats
