#include "stock/QuantityReset.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::stock {

ResetResult resetQuantities(db::Database& data, const ResetChoice& choice, const InventoryProgress& progress) {
  const int items = data.scalar(QStringLiteral("SELECT COUNT(*) FROM articoli")).toInt();
  const int codes = data.scalar(QStringLiteral("SELECT COUNT(*) FROM codean")).toInt();
  const int total = items + codes;
  if (total == 0) return ResetResult::Empty;
  db::Transaction tx(data);
  int done = 0;
  // The progress is told every few rows: repainting for each of a hundred
  // thousand items would take longer than the reset.
  const auto step = [&](const QString& what) {
    ++done;
    return !progress || (done % 256 != 0 && done != total) || progress(done, total, what);
  };
  for (auto item = db::Recordset::table(data, QStringLiteral("articoli"), QString()); !item.eof(); item.moveNext()) {
    if (!step(item.text(QStringLiteral("codart")))) return ResetResult::Stopped;
    item.edit();
    Currency counted = item.money(QStringLiteral("qinv"));
    if (choice.inventory) {
      counted = Currency();
      item.setField(QStringLiteral("qinv"), counted);
    }
    Currency onHand = item.money(QStringLiteral("qgia"));
    if (choice.movements) {
      for (const char* f : {"qacq", "qven", "qres"}) item.setField(QString::fromLatin1(f), Currency());
      onHand = counted;
      item.setField(QStringLiteral("qgia"), onHand);
    }
    const Currency cost = item.money(QStringLiteral("cofart"));
    item.setField(QStringLiteral("cosmp"), cost);
    item.setField(QStringLiteral("valgia"), onHand.times(cost, 4));
    if (!item.update()) return ResetResult::Failed;
  }
  for (auto code = db::Recordset::table(data, QStringLiteral("codean"), QString()); !code.eof(); code.moveNext()) {
    if (!step(code.text(QStringLiteral("eanare")))) return ResetResult::Stopped;
    if (!choice.inventory && !choice.movements) continue;
    code.edit();
    Currency counted = code.money(QStringLiteral("einv"));
    if (choice.inventory) {
      counted = Currency();
      code.setField(QStringLiteral("einv"), counted);
    }
    if (choice.movements) {
      for (const char* f : {"eacq", "eres", "even"}) code.setField(QString::fromLatin1(f), Currency());
      code.setField(QStringLiteral("egia"), counted);
    }
    if (!code.update()) return ResetResult::Failed;
  }
  return tx.commit() ? ResetResult::Done : ResetResult::Failed;
}

}  // namespace orva::stock
