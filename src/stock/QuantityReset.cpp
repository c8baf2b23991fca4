#include "stock/QuantityReset.h"

#include <QStringList>

#include "platform/db/Database.h"

namespace orva::stock {

ResetResult resetQuantities(db::Database& data, const ResetChoice& choice, const RunStepReport& progress) {
  const int items = data.scalar(QStringLiteral("SELECT COUNT(*) FROM articoli")).toInt();
  const int codes = data.scalar(QStringLiteral("SELECT COUNT(*) FROM codean")).toInt();
  const int total = items + codes;
  if (total == 0) return ResetResult::Empty;
  const auto told = [&](int done, const QString& what) { return !progress || progress(done, total, what); };

  db::Transaction tx(data);
  if (!told(0, QStringLiteral("articoli"))) return ResetResult::Stopped;
  // The stock left: the count once the movements go, nothing once the count
  // goes too. Each statement reads the row as it was.
  const auto stockLeft = [&](const char* counted, const char* onHand) {
    if (!choice.movements) return QStringLiteral("COALESCE(%1, 0)").arg(QString::fromLatin1(onHand));
    return choice.inventory ? QStringLiteral("0") : QStringLiteral("COALESCE(%1, 0)").arg(QString::fromLatin1(counted));
  };
  const QString itemStock = stockLeft("qinv", "qgia");
  QStringList item;
  if (choice.inventory) item << QStringLiteral("qinv = 0");
  if (choice.movements) item << QStringLiteral("qacq = 0, qven = 0, qres = 0, qgia = ") + itemStock;
  // Every item, whatever was chosen: its average cost back to its finished
  // cost, its stock valued at it.
  item << QStringLiteral("cosmp = COALESCE(cofart, 0), valgia = orva_times(%1, cofart, 4)").arg(itemStock);
  if (!data.exec(QStringLiteral("UPDATE articoli SET ") + item.join(QStringLiteral(", ")))) return ResetResult::Failed;

  if (!told(items, QStringLiteral("codici a barre"))) return ResetResult::Stopped;
  QStringList code;
  if (choice.inventory) code << QStringLiteral("einv = 0");
  if (choice.movements) code << QStringLiteral("eacq = 0, eres = 0, even = 0, egia = ") + stockLeft("einv", "egia");
  if (!code.isEmpty() && !data.exec(QStringLiteral("UPDATE codean SET ") + code.join(QStringLiteral(", "))))
    return ResetResult::Failed;
  if (!told(total, QString())) return ResetResult::Stopped;
  return tx.commit() ? ResetResult::Done : ResetResult::Failed;
}

}  // namespace orva::stock
