/*
 * Answers, before a deletion, whether rows of other tables still name a record, passing over any
 * table the archive lacks or holds without the needed columns.
 */
#include "master/suppliers/TableReferences.h"

#include "platform/db/Database.h"

namespace orva::master {

bool hasColumns(db::Database& data, const QString& table, const QStringList& columns) {
  const QVariant tables =
      data.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), {table});
  if (tables.toInt() == 0) return false;
  for (const QString& column : columns) {
    const QVariant found = data.scalar(
        QStringLiteral("SELECT COUNT(*) FROM pragma_table_info(?) WHERE lower(name) = lower(?)"), {table, column});
    if (found.toInt() == 0) return false;
  }
  return true;
}

std::optional<bool> isReferenced(db::Database& data, const QList<TableReference>& references) {
  for (const TableReference& r : references) {
    if (!hasColumns(data, r.table, r.columns)) continue;
    // Table and condition come from this program, never from input.
    const QVariant hit =
        data.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM \"%1\" WHERE %2)").arg(r.table, r.where), r.params);
    // SELECT EXISTS yields 0 or 1 even for an empty table, so an invalid value means the query
    // failed. That ends the search at once instead of counting as "no reference".
    if (!hit.isValid()) return std::nullopt;
    if (hit.toInt() != 0) return true;
  }
  return false;
}

}  // namespace orva::master
