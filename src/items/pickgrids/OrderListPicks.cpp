#include "items/pickgrids/OrderListPicks.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items {

QString listRowSupplier(const QString& name) { return name.trimmed().left(35).trimmed(); }

PicksRun confirmListPicks(db::Database& db, const ListPickRows& rows, const PicksWriter& write) {
  const bool saleList = rows.table == QStringLiteral("listi01");
  // Only the two list tables hold typed quantities.
  if (!saleList && rows.table != QStringLiteral("listi02")) return {};
  db::Transaction tx(db);
  QString sql = QStringLiteral("SELECT rowid AS pickrow, Colli, codart%1 FROM %2 WHERE codlis = ? AND Colli <> 0")
                    .arg(saleList ? QStringLiteral(", ea1art") : QString(), rows.table);
  QVariantList params{rows.list};
  if (!rows.supplier.trimmed().isEmpty()) {
    sql += QStringLiteral(" AND desfor = ?");
    params << listRowSupplier(rows.supplier);
  }
  sql += QStringLiteral(" ORDER BY desart, codart, rowid");
  QList<qint64> picked;
  QList<PickedItem> items;
  auto rs = db::Recordset::query(db, sql, params);
  for (; !rs.eof(); rs.moveNext()) {
    picked << rs.number(QStringLiteral("pickrow"));
    items.append({rs.text(QStringLiteral("codart")).trimmed(),
                  saleList ? rs.text(QStringLiteral("ea1art")).trimmed() : QString(), rs.money(QStringLiteral("Colli"))});
  }
  if (!rs.lastError().isEmpty()) return {};
  if (items.isEmpty()) return {PickOutcome::NothingPicked};
  if (!write) return {};
  PicksRun run = write(db, items);
  if (run.outcome != PickOutcome::Written) return run;
  const QString clear = QStringLiteral("UPDATE %1 SET Colli = NULL WHERE rowid = ?").arg(rows.table);
  for (const qint64 row : std::as_const(picked))
    if (!db.exec(clear, {row})) return {};
  if (!tx.commit()) return {};
  return run;
}

}  // namespace orva::items
