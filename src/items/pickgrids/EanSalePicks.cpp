/*
 * Turns the quantities typed against rows of `codean` into picks and passes them to the caller's
 * writer. Reading, writing and commit share one transaction, and the commit is reached only when
 * the outcome is Written.
 */
#include "items/pickgrids/EanSalePicks.h"

#include "items/pickgrids/OrderListPicks.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items {

EanSaleRun confirmEanSalePicks(db::Database& db, const QList<TypedPick>& typed, const PicksWriter& write) {
  EanSaleRun run;
  const QHash<qint64, Currency> quantities = typedQuantities(typed);
  if (quantities.isEmpty()) {
    run.outcome = PickOutcome::NothingPicked;
    return run;
  }
  db::Transaction tx(db);
  QList<PickedItem> picks;
  bool anyCode = false;
  QVariantList rows;
  const QString condition = typedRowsCondition(quantities, &rows);
  auto rs = db::Recordset::query(db,
                                 QStringLiteral("SELECT rowid AS pickrow, eanare, codare, colare, tagliare FROM codean "
                                                "WHERE %1 ORDER BY desart, codare, colare, tagliare, rowid")
                                     .arg(condition),
                                 rows);
  for (; !rs.eof(); rs.moveNext()) {
    const auto quantity = quantities.constFind(rs.number(QStringLiteral("pickrow")));
    if (quantity == quantities.cend()) continue;
    anyCode = true;
    const QString ean = rs.text(QStringLiteral("eanare")).trimmed();
    // Overwritten on each row, even one without a barcode, so `last` ends as the last code in the
    // query's order, not the last one typed.
    run.last = {ean, rs.text(QStringLiteral("codare")), rs.text(QStringLiteral("colare")),
                rs.text(QStringLiteral("tagliare"))};
    // A code without a barcode names no variant to sell.
    if (!ean.isEmpty()) picks.append({run.last.item.trimmed(), ean, *quantity});
  }
  // A failed read can end the loop just as the last row does; without this check a partial set of
  // picks would be written.
  if (!rs.lastError().isEmpty()) return run;
  if (!anyCode) {
    run.outcome = PickOutcome::NothingPicked;
    return run;
  }
  if (!picks.isEmpty()) {
    if (!write) return run;
    // Assigns only the PicksRun part, so `last` survives.
    static_cast<PicksRun&>(run) = write(db, picks);
    if (run.outcome != PickOutcome::Written) return run;
  } else {
    run.outcome = PickOutcome::Written;
  }
  if (!tx.commit()) run.outcome = PickOutcome::Failed;
  return run;
}

}  // namespace orva::items
