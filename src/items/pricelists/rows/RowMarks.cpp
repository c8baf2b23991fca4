/*
 * Flips the batch mark of a single row and deletes the marked rows of a list, each in its own
 * transaction that counts only once committed.
 */
#include "items/pricelists/rows/RowMarks.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items::pricerows {

std::optional<QString> flipRowMark(db::Database& data, const QString& list, const QString& item) {
  db::Transaction tx(data);
  auto row = db::Recordset::table(data, QStringLiteral("listi01"), QStringLiteral("codlis"));
  if (!row.seek({list, item})) return std::nullopt;
  // Blanks and case are ignored, so a stored "x" counts as marked and is cleared rather than
  // replaced by "X".
  const bool marked = row.text(QStringLiteral("sel")).trimmed().compare(u"X", Qt::CaseInsensitive) == 0;
  const QString now = marked ? QString() : QStringLiteral("X");
  row.edit();
  row.setField(QStringLiteral("sel"), now);
  if (!row.update() || !tx.commit()) return std::nullopt;
  return now;
}

std::optional<int> deleteMarkedRows(db::Database& data, const QString& list) {
  db::Transaction tx(data);
  const QString where = QStringLiteral(" WHERE codlis = ? AND sel = 'X'");
  // Counted inside the same transaction and with the same condition as the deletion, before the
  // rows are gone.
  const int marked = data.scalar(QStringLiteral("SELECT COUNT(*) FROM listi01") + where, {list}).toInt();
  if (!data.exec(QStringLiteral("DELETE FROM listi01") + where, {list})) return std::nullopt;
  if (!tx.commit()) return std::nullopt;
  return marked;
}

}  // namespace orva::items::pricerows
