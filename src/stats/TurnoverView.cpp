/*
 * Reads the statistics rows of `stati01` for the turnover list, adds up their totals and builds
 * the printed listing. TurnoverQuery keeps two orders, so a search can narrow and re-sort the list
 * while the query as loaded stays available. The totals are taken from that loaded query and
 * turned into texts, which the caller hands back to the print together with the SQL and parameters
 * of the rows to show.
 */
#include "stats/TurnoverView.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "print/ListingDocument.h"
#include "stats/ItemTurnover.h"

namespace orva::stats {

namespace turnover_view {

// The text ends inside its WHERE clause, after the kTurnoverRows condition, so a search must begin
// with AND and an order can follow directly.
const QString& selectPart() {
  static const QString sql =
      QStringLiteral(
          "SELECT codart, desart AS Descrizione, qua AS Q_tà, cofart AS CostoM, valcos AS Valcos, "
          "przven AS PrezzoM, valven AS Valven, ricarica AS Marg, desfor AS Fornitore, desgru AS Gruppo, tipart "
          "FROM stati01 WHERE ") +
      QString::fromLatin1(kTurnoverRows);
  return sql;
}

// A figure rounded to `decimals` in the general number form; empty stays empty.
QString roundedText(const QVariant& v, int decimals) {
  if (!v.isValid() || v.isNull()) return QString();
  return formatPlain(Decimal::fromDouble(v.toDouble()).rounded(decimals));
}

QString plainText(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return QString();
  return formatPlain(Decimal::fromDouble(v.toDouble()));
}

}  // namespace turnover_view

// Any order other than "Q" or "A" falls back to the sale value. The item code breaks ties, so rows
// with equal figures keep a fixed sequence.
TurnoverQuery::TurnoverQuery(const QString& order) {
  if (order == u"Q") {
    order_ = QStringLiteral(" ORDER BY qua DESC, codart");
  } else if (order == u"A") {
    order_ = QStringLiteral(" ORDER BY desart DESC, codart");
  } else {
    order_ = QStringLiteral(" ORDER BY valven DESC, codart");
  }
  // Kept apart because the searches overwrite `order_`.
  loadedOrder_ = order_;
}

// Condition, parameter and order are replaced together, never appended: the SQL then has one
// placeholder for one value, and an earlier code search is dropped.
void TurnoverQuery::searchDescriptionFrom(const QString& text) {
  where_ = QStringLiteral(" AND desart >= ?");
  params_ = {text};
  order_ = QStringLiteral(" ORDER BY desart, codart");
}

void TurnoverQuery::searchCodeFrom(const QString& text) {
  where_ = QStringLiteral(" AND codart >= ?");
  params_ = {text};
  order_ = QStringLiteral(" ORDER BY codart");
}

QString TurnoverQuery::sql() const { return turnover_view::selectPart() + where_ + order_; }
// Leaves out the search condition, so it has no placeholders and runs without params().
QString TurnoverQuery::loadedSql() const { return turnover_view::selectPart() + loadedOrder_; }

TurnoverTotals turnoverTotals(db::Database& data) {
  TurnoverTotals t;
  CheckedMoney money;
  for (auto rs = db::Recordset::query(data, TurnoverQuery(QStringLiteral("V")).loadedSql()); !rs.eof();
       rs.moveNext()) {
    ++t.rows;
    // The row has already been counted, so a list whose quantities are all null still has rows and
    // shows zero totals, not blank ones.
    if (rs.isNull(QStringLiteral("Q_tà"))) continue;
    money.add(t.quantity, rs.money(QStringLiteral("Q_tà")));
    money.add(t.cost, rs.money(QStringLiteral("Valcos")));
    money.add(t.sales, rs.money(QStringLiteral("Valven")));
  }
  // Cost 60 and sales 80 give (80 - 60) * 100 / 80 = 25. The test on sales prevents a division by
  // zero; a zero cost, which would come out as 100, leaves the margin empty too.
  if (!t.cost.isZero() && !t.sales.isZero())
    t.margin = Decimal::quotient((Decimal(t.sales) - Decimal(t.cost)) * 100, t.sales, 4);
  return t;
}

TurnoverTotalTexts turnoverTotalTexts(const TurnoverTotals& t) {
  TurnoverTotalTexts out;
  if (t.rows == 0) return out;
  // Quantities keep their decimals (kilos, litres).
  out.quantity = formatNumber(t.quantity, QString::fromLatin1(kQuantityPattern));
  out.cost = formatNumber(t.cost, QStringLiteral("###,##0.00"));
  out.sales = formatNumber(t.sales, QStringLiteral("#,###,##0.00"));
  if (t.margin) out.margin = formatNumber(*t.margin, QStringLiteral("#,##0.00"));
  return out;
}

QString turnoverListTitle(const QString& documents) {
  if (documents == u"F") return QStringLiteral(" TOTALI FATTURE PER ARTICOLO ");
  if (documents == u"B") return QStringLiteral(" TOTALI BOLLE PER ARTICOLO ");
  return QStringLiteral("    TOTALI PER ARTICOLO ");
}

// Only "F" has a wording of its own in print; the other values share the list's title.
QString turnoverPrintTitle(const QString& documents) {
  if (documents == u"F") return QStringLiteral("   FATTURATO PER ARTICOLO ");
  return turnoverListTitle(documents);
}

QString turnoverPeriod(int32_t from, int32_t to, const QDate& today) {
  return QStringLiteral("Vendite dal ") + formatDate(dateOfDayNumber(from)) + QStringLiteral(" Al ") +
         formatDate(to == 0 ? today : dateOfDayNumber(to));
}

print::PrintedDocument turnoverDocument(db::Database& data, int company, const TurnoverPrint& p,
                                        const QDateTime& now) {
  using namespace turnover_view;
  QList<print::StoredRow> rows = print::listingRows(data, p.sql, p.params, {});
  for (print::StoredRow& row : rows) {
    // The figures become texts here, each with its own precision: a quantity of 12.3456 is rounded
    // to 12.35, an average price of 1.23456 to 1.235.
    row.set(QStringLiteral("qta"), roundedText(row.value(QStringLiteral("Q_tà")), 2));
    // The average cost with the decimals it holds, as the list shows it.
    row.set(QStringLiteral("costom"), plainText(row.value(QStringLiteral("CostoM"))));
    row.set(QStringLiteral("valcos"), plainText(row.value(QStringLiteral("Valcos"))));
    row.set(QStringLiteral("prezzom"), roundedText(row.value(QStringLiteral("PrezzoM")), 3));
    row.set(QStringLiteral("valven"), roundedText(row.value(QStringLiteral("Valven")), 2));
    row.set(QStringLiteral("marg"), plainText(row.value(QStringLiteral("Marg"))) + QStringLiteral(" %"));
  }
  // Names and values are paired by index, so the order of kTurnoverFigures must match this one.
  // The totals are the texts passed in, not sums of the rows fetched above.
  const QVariantMap figures{
      {QString::fromLatin1(kTurnoverFigures[0]), turnoverPrintTitle(p.documents)},
      {QString::fromLatin1(kTurnoverFigures[1]), p.group.left(45).leftJustified(45, u' ')},
      {QString::fromLatin1(kTurnoverFigures[2]), p.period},
      {QString::fromLatin1(kTurnoverFigures[3]),
       p.customer.trimmed().isEmpty() ? QStringLiteral("Fornitori: TUTTI") : QStringLiteral("Cliente: ") + p.customer},
      {QString::fromLatin1(kTurnoverFigures[4]), p.totals.quantity},
      {QString::fromLatin1(kTurnoverFigures[5]), p.totals.cost},
      {QString::fromLatin1(kTurnoverFigures[6]), p.totals.sales},
      {QString::fromLatin1(kTurnoverFigures[7]), p.totals.margin},
  };
  // Both date bounds stay empty because the period is already among the figures as text.
  return print::listingDocument(data, company, rows, {}, {}, figures, now);
}

}  // namespace orva::stats
