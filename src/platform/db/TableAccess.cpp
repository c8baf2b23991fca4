/*
 * Builds and keeps the SQL that reads, walks and edits one declared table. TableAccess makes the
 * row shape, the stored defaults and the statements that address a row by rowid, and index() adds
 * one IndexAccess per index for the walks along it. Walks are ordered by the key columns and then
 * the rowid, so key values plus a rowid mark exactly one place. Variants that depend on Null key
 * parts, on the fields read or on the columns changed are made on first request and found again in
 * maps.
 */
#include "platform/db/TableAccess.h"

#include <QStringList>

#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Values.h"

namespace orva::db {

void RowShape::addField(FieldInfo f) {
  const int i = int(fields.size());
  // The first field of a name wins in both maps. With fields "Id" and "ID", asking for "ID" finds
  // the second by its exact name, while "id" falls back to the lower-case map and finds the first.
  if (!byName.contains(f.name)) byName.insert(f.name, i);
  const QString lower = f.name.toLower();
  if (!byLowerName.contains(lower)) byLowerName.insert(lower, i);
  fields.push_back(std::move(f));
}

int RowShape::find(const QString& name) const {
  auto it = byName.constFind(name);
  if (it != byName.constEnd()) return *it;
  auto lower = byLowerName.constFind(name.toLower());
  return lower != byLowerName.constEnd() ? *lower : -1;
}

namespace table_access_detail {

QString param(int i) { return QStringLiteral("?%1").arg(i); }

// Rows after (or before) a position in the order "keys, rowid", where Null
// sorts before every value. Key part i is bound to ?(i+1), the rowid to
// ?(n+1); Null parts are not bound at all.
QString positionPredicate(const QStringList& keys, quint32 nullMask, bool after, int i = 0) {
  const int n = int(keys.size());
  // The recursion ends at the rowid, which is never Null and differs in every row, so it decides
  // between rows with equal keys.
  if (i == n) return QStringLiteral("rowid ") + (after ? u'>' : u'<') + u' ' + param(n + 1);
  const QString& k = keys.at(i);
  const QString rest = positionPredicate(keys, nullMask, after, i + 1);
  // The mask has a bit for key parts 0 to 31 only.
  const bool isNull = nullMask & (1u << i);
  if (after) {
    // Every value sorts after Null, so all rows with a value here qualify. A tie needs IS NULL,
    // because "=" is never true for Null.
    if (isNull) return u'(' + k + QStringLiteral(" IS NOT NULL OR (") + k + QStringLiteral(" IS NULL AND ") + rest + QStringLiteral("))");
    // For keys a and b without Nulls the whole text is (a > ?1 OR (a = ?1 AND (b > ?2 OR (b = ?2
    // AND rowid > ?3)))).
    return u'(' + k + QStringLiteral(" > ") + param(i + 1) + QStringLiteral(" OR (") + k + QStringLiteral(" = ") +
           param(i + 1) + QStringLiteral(" AND ") + rest + QStringLiteral("))");
  }
  // Nothing sorts before Null, so only rows that tie on Null are left for the later parts to
  // decide.
  if (isNull) return u'(' + k + QStringLiteral(" IS NULL AND ") + rest + u')';
  // The IS NULL arm is needed because "<" gives Null, not true, for a Null cell, and those rows do
  // come before the position.
  return u'(' + k + QStringLiteral(" IS NULL OR ") + k + QStringLiteral(" < ") + param(i + 1) + QStringLiteral(" OR (") +
         k + QStringLiteral(" = ") + param(i + 1) + QStringLiteral(" AND ") + rest + QStringLiteral("))");
}

QString rowValue(const QStringList& items) {
  // One item stands as a plain expression; two or more make a row value such as (a, b), which
  // SQLite compares part by part from the left.
  return items.size() == 1 ? items.first() : u'(' + items.join(QStringLiteral(", ")) + u')';
}

}  // namespace table_access_detail

StatementPool* IndexAccess::afterPosition(quint32 nullMask) {
  if (nullMask == 0 && after) return after;
  auto it = afterByMask.constFind(nullMask);
  if (it != afterByMask.constEnd()) return *it;
  // Parameter numbers stay tied to their key part. With keys a and b and a Null a (mask 1), the
  // text uses ?2 for b and ?3 for the rowid, and ?1 does not occur.
  const QString sql = select + QStringLiteral(" WHERE ") +
                      table_access_detail::positionPredicate(keyNames, nullMask, true) + QStringLiteral(" ORDER BY ") + orderAsc;
  StatementPool* p = DatabaseInternals::pool(*db, sql);
  afterByMask.insert(nullMask, p);
  return p;
}

IndexAccess::NarrowWalk IndexAccess::narrowWalk(const std::vector<uint8_t>& fields, const QString& where) {
  NarrowWalk walk;
  walk.resultOf.assign(fields.size(), -1);
  QStringList cols{QStringLiteral("rowid")};
  for (size_t c = 0; c < fields.size(); ++c) {
    if (!fields[c]) continue;
    // The size before the append is the number of the new result column, as the rowid already
    // holds 0. Flags {0,1,0,1} give resultOf {-1,1,-1,2}.
    walk.resultOf[c] = int(cols.size());
    cols.append(columnNames.at(int(c)));
  }
  walk.pool = DatabaseInternals::pool(*db, QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) + from + where +
                                               QStringLiteral(" ORDER BY ") + orderAsc);
  return walk;
}

const IndexAccess::NarrowWalk& IndexAccess::afterPositionReading(quint32 nullMask, std::vector<uint8_t> fields) {
  // The key columns are flagged before the look-up, so requests that differ only in those flags
  // share one walk. `fields` must have a byte for every table column, as it is indexed unchecked.
  for (int k : keys) fields[size_t(k)] = 1;
  // The pair holds a copy of the flags, so `fields` is still whole for narrowWalk() when the pair
  // is moved into the map.
  auto key = std::make_pair(nullMask, fields);
  auto it = narrowAfter.find(key);
  if (it != narrowAfter.end()) return it->second;
  // Without Null key parts the position is one row value, which the index
  // seeks to and needs not check again on every row.
  QString where;
  if (nullMask == 0) {
    QStringList positionCols = keyNames;
    positionCols.append(QStringLiteral("rowid"));
    QStringList positionParams;
    for (int i = 0; i < positionCols.size(); ++i) positionParams.append(table_access_detail::param(i + 1));
    where = table_access_detail::rowValue(positionCols) + QStringLiteral(" > ") +
            table_access_detail::rowValue(positionParams);
  } else {
    where = table_access_detail::positionPredicate(keyNames, nullMask, true);
  }
  // A std::map never moves its entries, so the reference returned stays good while further walks
  // are added.
  return narrowAfter.emplace(std::move(key), narrowWalk(fields, QStringLiteral(" WHERE ") + where)).first->second;
}

const IndexAccess::NarrowWalk& IndexAccess::firstReading(std::vector<uint8_t> fields) {
  for (int k : keys) fields[size_t(k)] = 1;
  auto it = narrowFirst.find(fields);
  if (it != narrowFirst.end()) return it->second;
  NarrowWalk walk = narrowWalk(fields, QString());
  return narrowFirst.emplace(std::move(fields), std::move(walk)).first->second;
}

// There is no shortcut for a mask of 0 as in afterPosition(): a row value compared with "<" would
// leave out rows with a Null key part, which belong before the position.
StatementPool* IndexAccess::beforePosition(quint32 nullMask) {
  auto it = beforeByMask.constFind(nullMask);
  if (it != beforeByMask.constEnd()) return *it;
  const QString sql = select + QStringLiteral(" WHERE ") +
                      table_access_detail::positionPredicate(keyNames, nullMask, false) + QStringLiteral(" ORDER BY ") + orderDesc;
  StatementPool* p = DatabaseInternals::pool(*db, sql);
  beforeByMask.insert(nullMask, p);
  return p;
}

TableAccess::TableAccess(Database& database, const TableDef& table) : db(&database), def(table) {
  quoted = sqltext::quoteIdentifier(def.name);
  // The rowid is result column 0, so table column i is result column i + 1. The INSERT has no
  // rowid and binds column i to ?(i + 1).
  shape.rowidCol = 0;
  QStringList names;
  QStringList params;
  for (int i = 0; i < def.columns.size(); ++i) {
    const Column& c = def.columns.at(i);
    FieldInfo f;
    f.name = c.name;
    f.resultCol = i + 1;
    f.tableCol = i;
    f.type = c.type;
    f.typed = true;
    shape.addField(std::move(f));
    names.append(sqltext::quoteIdentifier(c.name));
    params.append(table_access_detail::param(i + 1));
    QVariant stored;
    // A default that its column refuses becomes an invalid variant, which binds as Null. It is
    // still pushed, to keep one entry per column.
    if (!values::toStored(c.type, c.defaultValue, &stored)) stored = QVariant();
    defaults.push_back(stored);
  }
  insert = DatabaseInternals::pool(*db, QStringLiteral("INSERT INTO ") + quoted + QStringLiteral(" (") +
                                            names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                            params.join(QStringLiteral(", ")) + u')');
  remove = DatabaseInternals::pool(*db, QStringLiteral("DELETE FROM ") + quoted + QStringLiteral(" WHERE rowid = ?1"));
  byRowid = DatabaseInternals::pool(*db, QStringLiteral("SELECT rowid, ") + names.join(QStringLiteral(", ")) +
                                             QStringLiteral(" FROM ") + quoted + QStringLiteral(" WHERE rowid = ?1"));
  count = DatabaseInternals::pool(*db, QStringLiteral("SELECT COUNT(*) FROM ") + quoted);
}

StatementPool* TableAccess::update(const std::vector<uint8_t>& dirty) {
  auto it = updates_.find(dirty);
  if (it != updates_.end()) return it->second;
  QStringList sets;
  for (size_t i = 0; i < dirty.size(); ++i) {
    if (!dirty[i]) continue;
    // Parameters are numbered by the columns set so far, without gaps. Flags {0,1,0,1} over a, b,
    // c, d give SET b = ?1, d = ?2 WHERE rowid = ?3, and values must be bound in that order. At
    // least one flag must be set, since SQL allows no empty SET list.
    sets.append(sqltext::quoteIdentifier(def.columns.at(int(i)).name) + QStringLiteral(" = ") +
                table_access_detail::param(int(sets.size()) + 1));
  }
  StatementPool* p = DatabaseInternals::pool(
      *db, QStringLiteral("UPDATE ") + quoted + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) +
               QStringLiteral(" WHERE rowid = ") + table_access_detail::param(int(sets.size()) + 1));
  updates_.emplace(dirty, p);
  return p;
}

IndexAccess* TableAccess::index(const QString& name) {
  const QString key = name.toLower();
  auto it = indexes_.constFind(key);
  if (it != indexes_.constEnd()) return it->get();
  QStringList keyCols;
  std::vector<int> keys;
  if (!name.isEmpty()) {
    const Index* ix = def.index(name);
    // Both failures below return before anything is cached, so an unknown name is looked up afresh
    // each time.
    if (!ix) return nullptr;
    for (const QString& c : ix->columns) {
      // The shape has one field per column in schema order, so the field number found is the
      // column number too.
      const int col = shape.find(c);
      if (col < 0) return nullptr;
      keys.push_back(col);
      keyCols.append(sqltext::quoteIdentifier(def.columns.at(col).name));
    }
  }
  auto access = std::make_shared<IndexAccess>();
  access->db = db;
  access->keys = keys;
  access->keyNames = keyCols;
  QStringList selectCols{QStringLiteral("rowid")};
  for (const Column& c : def.columns) selectCols.append(sqltext::quoteIdentifier(c.name));
  access->select = QStringLiteral("SELECT ") + selectCols.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + quoted;
  access->columnNames = selectCols.mid(1);
  access->walked.assign(size_t(def.columns.size()), 0);
  access->from = QStringLiteral(" FROM ") + quoted;
  QStringList asc = keyCols;
  asc.append(QStringLiteral("rowid"));
  QStringList desc;
  // Every part is reversed, the rowid included, so this order is the exact mirror of the ascending
  // one even among rows with equal keys.
  for (const QString& c : asc) desc.append(c + QStringLiteral(" DESC"));
  access->orderAsc = asc.join(QStringLiteral(", "));
  access->orderDesc = desc.join(QStringLiteral(", "));
  access->first = DatabaseInternals::pool(*db, access->select + QStringLiteral(" ORDER BY ") + access->orderAsc);
  access->last = DatabaseInternals::pool(*db, access->select + QStringLiteral(" ORDER BY ") + access->orderDesc);
  // A seek may give just the leading parts of the key; the statement for k parts lands at seek[k -
  // 1].
  for (int k = 1; k <= int(keyCols.size()); ++k) {
    QStringList cols = keyCols.mid(0, k);
    QStringList params;
    QStringList equal;
    for (int i = 0; i < k; ++i) {
      params.append(table_access_detail::param(i + 1));
      equal.append(cols.at(i) + QStringLiteral(" = ") + params.last());
    }
    // For k = 2 the statement selects (a = ?1 AND b = ?2) as its last column and keeps rows where
    // (a, b) >= (?1, ?2). Its first row is thus the nearest one at or after the key, and that last
    // column tells whether it matches.
    const QString sql = QStringLiteral("SELECT ") + selectCols.join(QStringLiteral(", ")) + QStringLiteral(", (") +
                        equal.join(QStringLiteral(" AND ")) + QStringLiteral(") FROM ") + quoted + QStringLiteral(" WHERE ") +
                        table_access_detail::rowValue(cols) + QStringLiteral(" >= ") + table_access_detail::rowValue(params) +
                        QStringLiteral(" ORDER BY ") + access->orderAsc;
    access->seek.push_back(DatabaseInternals::pool(*db, sql));
  }
  QStringList positionCols = keyCols;
  positionCols.append(QStringLiteral("rowid"));
  QStringList positionParams;
  for (int i = 0; i < positionCols.size(); ++i) positionParams.append(table_access_detail::param(i + 1));
  access->after = DatabaseInternals::pool(*db, access->select + QStringLiteral(" WHERE ") +
                                                   table_access_detail::rowValue(positionCols) + QStringLiteral(" > ") +
                                                   table_access_detail::rowValue(positionParams) +
                                                   QStringLiteral(" ORDER BY ") + access->orderAsc);
  // The hash holds shared pointers, so the address returned stays good when the hash grows.
  indexes_.insert(key, access);
  return access.get();
}

}  // namespace orva::db
