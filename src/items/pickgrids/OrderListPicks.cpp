#include "items/pickgrids/OrderListPicks.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items {

OrderPicksRun confirmOrderListPicks(db::Database& db, const QString& list, const OrderPicksWriter& write) {
  db::Transaction tx(db);
  QList<PickedListRow> rows;
  auto rs = db::Recordset::query(
      db,
      QStringLiteral("SELECT rowid AS pickrow, Colli, codart, desart, umart, ivart, ea1art, codafo, przart "
                     "FROM listi01 WHERE codlis = ? AND Colli <> 0 ORDER BY desart, codart, rowid"),
      {list});
  for (; !rs.eof(); rs.moveNext())
    rows.append({rs.number(QStringLiteral("pickrow")), rs.money(QStringLiteral("Colli")), rs.text(QStringLiteral("codart")),
                 rs.text(QStringLiteral("desart")), rs.text(QStringLiteral("umart")), rs.text(QStringLiteral("ivart")),
                 rs.text(QStringLiteral("ea1art")), rs.text(QStringLiteral("codafo")),
                 rs.decimal(QStringLiteral("przart"))});
  if (!rs.lastError().isEmpty()) return {};
  if (rows.isEmpty()) return {PickOutcome::NothingPicked};
  if (!write) return {};
  OrderPicksRun run = write(db, rows);
  if (run.outcome != PickOutcome::Written) return run;
  for (const PickedListRow& r : std::as_const(rows))
    if (!db.exec(QStringLiteral("UPDATE listi01 SET Colli = NULL WHERE rowid = ?"), {r.row})) return {};
  if (!tx.commit()) return {};
  return run;
}

}  // namespace orva::items
