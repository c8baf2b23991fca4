#include "stats/AbcList.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/types/Decimal.h"
#include "stats/AmountEdge.h"
#include "stats/DocumentLineRules.h"

namespace orva::stats {

// Named, not anonymous: the library is built in unity batches.
namespace abc_list {

QString abcDay(int32_t day) { return dateOfDayNumber(day).toString(Qt::ISODate); }
bool abcBound(const QString& code) { return !code.isEmpty() && !code.startsWith(u' '); }

QString abcHeaders(const AbcSelection& s, QVariantList& params) {
  QString sql = QStringLiteral(" WHERE h.codutente = ?");
  params << s.company;
  if (s.from != 0) {
    sql += QStringLiteral(" AND h.dataor >= ?");
    params << abcDay(s.from);
  }
  if (s.to != 0) {
    sql += QStringLiteral(" AND h.dataor <= ?");
    params << abcDay(s.to);
  }
  return sql;
}

// Every item's row in one INSERT ... SELECT. Each line amount is rounded
// to the cent before it is added. The first line's fields: with min() the
// only min/max aggregate of the query, SQLite takes the bare columns from
// the row that holds the minimum (counter-invoice number, year, line).
bool writeAbcRows(db::Database& data, const AbcSelection& s) {
  QVariantList params{s.company};
  QString sql = QStringLiteral(
      "INSERT INTO stati03 (codart, codutente, desart, umart, desgru, cofart, qua, valven, valcos) "
      "SELECT substr(codart, 1, 15), ?, substr(desart, 1, 50), substr(umart, 1, 2), substr(desgru, 1, 20), cofart, "
      "qua, valven, valcos FROM (SELECT m.articoli AS codart, "
      "min(printf('%012d%06d%06d', h.numero, h.anno, m.bns)) AS firstline, m.descrizione AS desart, "
      "m.unitam AS umart, ") +
      lineGroup(QStringLiteral("m")) +
      QStringLiteral(" AS desgru, m.costof AS cofart, orva_sum(") + purchasedQuantity(QStringLiteral("m")) +
      QStringLiteral(") AS qua, orva_sum(orva_times(m.totrig, 1, 2)) AS valven, orva_sum(orva_times(") +
      purchasedQuantity(QStringLiteral("m")) +
      QStringLiteral(
          ", m.costof, 2)) AS valcos "
          "FROM testaof h JOIN ordinif m ON m.codutente = h.codutente AND m.bannoc = h.anno AND m.bnumer = h.numero") +
      itemCardJoins(QStringLiteral("m"));
  sql += abcHeaders(s, params);
  if (abcBound(s.firstItem)) {
    sql += QStringLiteral(" AND m.articoli >= ?");
    params << s.firstItem;
  }
  if (abcBound(s.lastItem)) {
    sql += QStringLiteral(" AND m.articoli <= ?");
    params << s.lastItem;
  }
  // A text line (no quantity, no VAT code) and a reference line to a
  // supplier document that carries no cost are not purchases. The lines
  // keep no cost of the item master, so only the quantity and the VAT code
  // tell a text line; empty counts as 0.
  sql += QStringLiteral(
      " AND NOT (COALESCE(m.quantita, 0) = 0 AND COALESCE(NULLIF(trim(m.iva), ''), '0') IN ('0', '00'))"
      " AND NOT (COALESCE(m.annobo, 0) <> 0 AND COALESCE(m.costof, 0) = 0)"
      " GROUP BY m.articoli)");
  return data.exec(sql, params);
}

// The unit values of every row: halves to even, each only when its divisor
// is not 0.
bool closeAbcRows(db::Database& data, const RunStepReport& progress, bool& stopped) {
  struct Unit {
    qlonglong row;
    QVariant price, cost, margin;
  };
  QList<Unit> units;
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT rowid AS r, qua, valven, valcos FROM stati03"));
  if (!rs.lastError().isEmpty()) return false;
  for (; !rs.eof(); rs.moveNext()) {
    const Decimal qua = Decimal::fromDouble(rs.real(QStringLiteral("qua")));
    const Decimal bought = Decimal::fromDouble(rs.real(QStringLiteral("valven")));
    const Decimal atCost = Decimal::fromDouble(rs.real(QStringLiteral("valcos")));
    Unit u{rs.field(QStringLiteral("r")).toLongLong(), {}, {}, {}};
    if (!qua.isZero()) {
      u.price = Decimal::quotient(bought, qua, 3).toDouble();
      u.cost = Decimal::quotient(atCost, qua, 3).toDouble();
    }
    if (!bought.isZero()) u.margin = Decimal::quotient((bought - atCost) * Decimal(100), bought, 2).toDouble();
    units << u;
  }
  const QString update = QStringLiteral("UPDATE stati03 SET przven = ?, cosmp = ?, ricarica = ? WHERE rowid = ?");
  for (int i = 0; i < units.size(); ++i) {
    if (progress && i % 500 == 0 && !progress(1, 2, {})) {
      stopped = true;
      return false;
    }
    const Unit& u = units.at(i);
    if (!data.exec(update, {u.price, u.cost, u.margin, u.row})) return false;
  }
  return true;
}

}  // namespace abc_list

AbcRun runAbcList(db::Database& data, const AbcSelection& s, const RunStepReport& progress) {
  using namespace abc_list;
  AbcRun run;
  db::Transaction tx(data);
  if (!data.exec(QStringLiteral("DELETE FROM stati03"))) return run;
  QVariantList params;
  const QString headers = abcHeaders(s, params);
  if (data.scalar(QStringLiteral("SELECT count(*) FROM testaof h") + headers, params).toInt() == 0) {
    run.outcome = tx.commit() ? PurchaseOutcome::NoMovements : PurchaseOutcome::Failed;
    return run;
  }
  if (progress && !progress(0, 2, {})) {
    run.outcome = PurchaseOutcome::Stopped;
    return run;
  }
  if (!writeAbcRows(data, s)) {
    if (pastAmountEdge(data.lastError())) run.outcome = PurchaseOutcome::OutOfRange;
    return run;
  }
  bool stopped = false;
  if (!closeAbcRows(data, progress, stopped)) {
    if (stopped) run.outcome = PurchaseOutcome::Stopped;
    return run;
  }
  run.items = data.scalar(QStringLiteral("SELECT count(*) FROM stati03")).toInt();
  run.outcome = tx.commit() ? PurchaseOutcome::Done : PurchaseOutcome::Failed;
  return run;
}

PurchaseOutcome updateAverageCosts(db::Database& data, const QList<AbcCost>& rows, const RunStepReport& progress) {
  db::Transaction tx(data);
  const QString update = QStringLiteral("UPDATE articoli SET cosmp = ? WHERE codart = ?");
  for (int i = 0; i < rows.size(); ++i) {
    if (progress && i % 200 == 0 && !progress(i, int(rows.size()), {})) return PurchaseOutcome::Stopped;
    const AbcCost& row = rows.at(i);
    // No quantity, no average cost of the period: the item keeps its own.
    if (row.quantity.isNull() || row.quantity.toDouble() == 0 || row.averageCost.isNull()) continue;
    if (!data.exec(update, {row.averageCost, row.code})) return PurchaseOutcome::Failed;
  }
  return tx.commit() ? PurchaseOutcome::Done : PurchaseOutcome::Failed;
}

}  // namespace orva::stats
