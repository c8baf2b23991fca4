#include "platform/db/RecordReferences.h"

#include <QHash>
#include <QSet>

#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/SqlText.h"

namespace orva::db {

namespace record_references {

// Lower-case column names of a table of the file; empty when there is none.
// Null when the file cannot be asked.
std::optional<QSet<QString>> fileColumns(Database& db, const QString& table) {
  QSqlQuery& q = db.prepared(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
  q.bindValue(0, table);
  if (!q.exec()) return std::nullopt;
  QSet<QString> names;
  while (q.next()) names.insert(q.value(0).toString().toLower());
  q.finish();
  return names;
}

// The EXISTS query of one place, with the values it binds; empty when the
// file lacks the place's table or one of its columns.
QString placeQuery(const Reference& place, const QSet<QString>& columns, const QVariantList& key,
                   QVariantList* params) {
  using sqltext::quoteIdentifier;
  QStringList where;
  for (int i = 0; i < place.columns.size() && i < key.size(); ++i) {
    const QString& column = place.columns.at(i);
    if (column.isEmpty()) continue;
    if (!columns.contains(column.toLower())) return {};
    QString test = quoteIdentifier(column) + QStringLiteral(" = ?");
    // A text code compares as the program's text columns do, whatever the
    // naming table declares: trailing blanks and letter case do not count.
    if (key.at(i).typeId() == QMetaType::QString) test += QStringLiteral(" COLLATE ") + QLatin1String(kOrvaCollation);
    where << test;
    params->append(key.at(i));
  }
  if (where.isEmpty()) return {};
  if (!place.condition.isEmpty()) where << u'(' + place.condition + u')';
  return QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE %2)")
      .arg(quoteIdentifier(place.table), where.join(QStringLiteral(" AND ")));
}

}  // namespace record_references

RecordUse recordUse(Database& db, const QString& table, const QVariantList& key, const Reference** by) {
  using namespace record_references;
  const References* references = db.schema().references(table);
  if (!references) return RecordUse::Unused;
  QHash<QString, QSet<QString>> known;
  for (const Reference& place : references->places) {
    const QString name = place.table.toLower();
    if (!known.contains(name)) {
      const std::optional<QSet<QString>> columns = fileColumns(db, place.table);
      if (!columns) return RecordUse::Unknown;
      known.insert(name, *columns);
    }
    const QSet<QString>& columns = known.value(name);
    if (columns.isEmpty()) continue;
    QVariantList params;
    const QString sql = placeQuery(place, columns, key, &params);
    if (sql.isEmpty()) continue;
    const QVariant named = db.scalar(sql, params);
    if (!named.isValid()) return RecordUse::Unknown;
    if (named.toInt() != 0) {
      if (by) *by = &place;
      return RecordUse::Used;
    }
  }
  return RecordUse::Unused;
}

}  // namespace orva::db
