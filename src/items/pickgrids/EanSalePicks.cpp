#include "items/pickgrids/EanSalePicks.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items {

EanSaleRun confirmEanSalePicks(db::Database& db, const PicksWriter& write) {
  EanSaleRun run;
  db::Transaction tx(db);
  QList<PickedItem> picks;
  bool anyCode = false;
  auto rs = db::Recordset::query(
      db, QStringLiteral("SELECT eanare, codare, colare, tagliare, qtaord FROM codean "
                         "WHERE qtaord <> 0 ORDER BY desart, codare, colare, tagliare, rowid"));
  for (; !rs.eof(); rs.moveNext()) {
    anyCode = true;
    const QString ean = rs.text(QStringLiteral("eanare")).trimmed();
    run.last = {ean, rs.text(QStringLiteral("codare")), rs.text(QStringLiteral("colare")),
                rs.text(QStringLiteral("tagliare"))};
    // A code without a barcode names no variant to sell.
    if (!ean.isEmpty()) picks.append({run.last.item.trimmed(), ean, rs.money(QStringLiteral("qtaord"))});
  }
  if (!rs.lastError().isEmpty()) return run;
  if (!anyCode) {
    run.outcome = PickOutcome::NothingPicked;
    return run;
  }
  // The quantities are taken from the codes with their lines.
  if (!db.exec(QStringLiteral("UPDATE codean SET qtaord = 0 WHERE qtaord <> 0"))) return run;
  if (!picks.isEmpty()) {
    if (!write) return run;
    static_cast<PicksRun&>(run) = write(db, picks);
    if (run.outcome != PickOutcome::Written) return run;
  } else {
    run.outcome = PickOutcome::Written;
  }
  if (!tx.commit()) run.outcome = PickOutcome::Failed;
  return run;
}

}  // namespace orva::items
