#include "master/agents/ReferenceCheck.h"

#include "platform/db/Database.h"

namespace orva::master {

namespace reference_check {

// "table"."column" exists in the file: the table is there and has that
// column. Null when the file cannot be asked.
QVariant columnExists(db::Database& data, const QString& table, const QString& column) {
  return data.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master m, pragma_table_info(m.name) c "
                                    "WHERE m.type = 'table' AND m.name = ? COLLATE NOCASE "
                                    "AND c.name = ? COLLATE NOCASE"),
                     {table, column});
}

QString quoted(const QString& name) {
  QString q = name;
  q.replace(u'"', QStringLiteral("\"\""));
  return u'"' + q + u'"';
}

}  // namespace reference_check

ReferenceResult findReference(db::Database& data, const QList<ReferencePlace>& places, const QVariant& code) {
  using namespace reference_check;
  for (const ReferencePlace& p : places) {
    const QVariant present = columnExists(data, p.table, p.column);
    if (!present.isValid()) return ReferenceResult::Failed;
    if (present.toInt() == 0) continue;
    // Table and column names come from the program's own list, never from
    // what a user typed; the code is bound.
    QString sql = QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE %2 = ?")
                      .arg(quoted(p.table), quoted(p.column));
    if (!p.condition.isEmpty()) sql += QStringLiteral(" AND (") + p.condition + u')';
    sql += u')';
    const QVariant used = data.scalar(sql, {code});
    if (!used.isValid()) return ReferenceResult::Failed;
    if (used.toInt() != 0) return ReferenceResult::Used;
  }
  return ReferenceResult::Unused;
}

}  // namespace orva::master
