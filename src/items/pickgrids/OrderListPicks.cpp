/*
 * Turns the quantities typed in a pick grid into items for a document's writer. The typed rows are
 * reduced to those with a quantity and read again from their list table inside a transaction,
 * which also encloses the writer's work. The commit comes only after the writer reports Written.
 */
#include "items/pickgrids/OrderListPicks.h"

#include <QStringList>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items {

// Trimmed again after the cut, since the 35th character may be a blank between two words.
QString listRowSupplier(const QString& name) { return name.trimmed().left(35).trimmed(); }

// Keyed by row: if a row comes twice, its last quantity other than 0 stands.
QHash<qint64, Currency> typedQuantities(const QList<TypedPick>& typed) {
  QHash<qint64, Currency> quantities;
  for (const TypedPick& t : typed) {
    const Currency quantity = Currency::fromVariant(t.quantity);
    if (!quantity.isZero()) quantities.insert(t.row, quantity);
  }
  return quantities;
}

// Two rows give "rowid IN (?, ?)" and two values appended to `rowsOf`. Values for earlier marks
// must already be in the list, those for later marks are added after the call.
QString typedRowsCondition(const QHash<qint64, Currency>& quantities, QVariantList* rowsOf) {
  QStringList marks;
  for (auto it = quantities.cbegin(); it != quantities.cend(); ++it) {
    marks << QStringLiteral("?");
    *rowsOf << it.key();
  }
  return QStringLiteral("rowid IN (%1)").arg(marks.join(QStringLiteral(", ")));
}

PicksRun confirmListPicks(db::Database& db, const ListPickRows& rows, const QList<TypedPick>& typed,
                          const PicksWriter& write) {
  const bool saleList = rows.table == QStringLiteral("listi01");
  // Only the two list tables hold the rows picked from.
  if (!saleList && rows.table != QStringLiteral("listi02")) return {};
  const QHash<qint64, Currency> quantities = typedQuantities(typed);
  if (quantities.isEmpty()) return {PickOutcome::NothingPicked};
  db::Transaction tx(db);
  // The values follow the order of the marks in the statement: the list, the rows, then the
  // supplier if there is one.
  QVariantList params{rows.list};
  QString sql = QStringLiteral("SELECT rowid AS pickrow, codart%1 FROM %2 WHERE codlis = ? AND %3")
                    .arg(saleList ? QStringLiteral(", ea1art") : QString(), rows.table,
                         typedRowsCondition(quantities, &params));
  if (!rows.supplier.trimmed().isEmpty()) {
    sql += QStringLiteral(" AND desfor = ?");
    params << listRowSupplier(rows.supplier);
  }
  sql += QStringLiteral(" ORDER BY desart, codart, rowid");
  QList<PickedItem> items;
  auto rs = db::Recordset::query(db, sql, params);
  for (; !rs.eof(); rs.moveNext()) {
    const auto quantity = quantities.constFind(rs.number(QStringLiteral("pickrow")));
    if (quantity == quantities.cend()) continue;
    items.append({rs.text(QStringLiteral("codart")).trimmed(),
                  saleList ? rs.text(QStringLiteral("ea1art")).trimmed() : QString(), *quantity});
  }
  if (!rs.lastError().isEmpty()) return {};
  if (items.isEmpty()) return {PickOutcome::NothingPicked};
  if (!write) return {};
  PicksRun run = write(db, items);
  if (run.outcome != PickOutcome::Written) return run;
  // If the commit fails, the writer's Written must not reach the grid, which would drop the
  // quantities and close.
  if (!tx.commit()) return {};
  return run;
}

}  // namespace orva::items
