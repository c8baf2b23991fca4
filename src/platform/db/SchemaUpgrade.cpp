#include "platform/db/SchemaUpgrade.h"

#include <sqlite3.h>

#include <QHash>
#include <QSet>
#include <QStringList>

#include "platform/db/SqlText.h"
#include "platform/db/WordIndex.h"

namespace orva::db {

namespace schema_upgrade_detail {

// A statement finalized on scope exit; only for the few statements run at open.
class Statement {
 public:
  Statement(sqlite3* db, const QString& sql) {
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt_, nullptr) != SQLITE_OK) {
      sqlite3_finalize(stmt_);
      stmt_ = nullptr;
    }
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  void bindText(int i, const QString& s) {
    sqlite3_bind_text16(stmt_, i, s.utf16(), int(s.size() * sizeof(QChar)), SQLITE_TRANSIENT);
  }
  bool step() { return sqlite3_step(stmt_) == SQLITE_ROW; }
  QString text(int col) const {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col)),
                             sqlite3_column_bytes(stmt_, col));
  }
  int integer(int col) const { return sqlite3_column_int(stmt_, col); }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

bool run(sqlite3* db, const QString& sql, QString* error) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK) return true;
  if (error) *error = QString::fromUtf8(message ? message : sqlite3_errmsg(db)) + QStringLiteral(" (") + sql + u')';
  sqlite3_free(message);
  return false;
}

// Lower-case column names of an existing table; empty when it does not exist.
QSet<QString> existingColumns(sqlite3* db, const QString& table) {
  QSet<QString> names;
  Statement q(db, QStringLiteral("SELECT name FROM pragma_table_info(?1)"));
  if (!q.ok()) return names;
  q.bindText(1, table);
  while (q.step()) names.insert(q.text(0).toLower());
  return names;
}

struct ExistingIndex {
  bool exists = false;
  bool unique = false;
  QStringList columns;  // lower case, in key order
};

ExistingIndex existingIndex(sqlite3* db, const QString& table, const QString& name) {
  ExistingIndex found;
  Statement list(db, QStringLiteral("SELECT \"unique\" FROM pragma_index_list(?1) WHERE name = ?2 COLLATE NOCASE"));
  if (!list.ok()) return found;
  list.bindText(1, table);
  list.bindText(2, name);
  if (!list.step()) return found;
  found.exists = true;
  found.unique = list.integer(0) != 0;
  Statement info(db, QStringLiteral("SELECT name FROM pragma_index_info(?1) ORDER BY seqno"));
  if (!info.ok()) return found;
  info.bindText(1, name);
  while (info.step()) found.columns.append(info.text(0).toLower());
  return found;
}

// The SQL that made the object `name` (a table, index or trigger); empty
// when there is none.
QString objectSql(sqlite3* db, const QString& name) {
  Statement q(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?1 COLLATE NOCASE"));
  if (!q.ok()) return {};
  q.bindText(1, name);
  return q.step() ? q.text(0) : QString();
}

// The word index of a column and the triggers that keep it in step, made
// anew (and filled from the table) when missing or declared differently.
bool upgradeWordIndex(sqlite3* db, const TableDef& t, const QString& column, bool apply, bool* needed, QString* error) {
  const WordIndexSql wanted = wordIndexSql(t.name, column);
  if (objectSql(db, wordIndexName(t.name, column)) == wanted.create) return true;
  *needed = true;
  if (!apply) return true;
  for (const QString& sql : wanted.drop)
    if (!run(db, sql, error)) return false;
  if (!run(db, wanted.create, error)) return false;
  for (const QString& sql : wanted.triggers)
    if (!run(db, sql, error)) return false;
  return run(db, wanted.fill, error);
}

QString columnDefinition(const Column& c) {
  return sqltext::quoteIdentifier(c.name) + u' ' + sqltext::columnType(c.type) + sqltext::defaultClause(c);
}

// Brings one table up to its declaration. With `apply` false nothing is
// written: `*needed` only tells whether something would be.
bool upgradeTable(sqlite3* db, const TableDef& t, bool apply, bool* needed, QString* error) {
  const QString table = sqltext::quoteIdentifier(t.name);
  const QSet<QString> have = existingColumns(db, t.name);
  const auto change = [&](const QString& sql) {
    *needed = true;
    return !apply || run(db, sql, error);
  };
  if (have.isEmpty()) {
    QStringList defs;
    for (const Column& c : t.columns) defs.append(columnDefinition(c));
    if (!change(QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (") + defs.join(QStringLiteral(", ")) + u')'))
      return false;
  } else {
    for (const Column& c : t.columns) {
      if (have.contains(c.name.toLower())) continue;
      if (!change(QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" ADD COLUMN ") + columnDefinition(c)))
        return false;
    }
  }
  for (const Index& ix : t.indexes) {
    const QString objectName = sqltext::indexObjectName(t.name, ix.name);
    QStringList wanted;
    QStringList keyList;
    for (const QString& col : ix.columns) {
      wanted.append(col.toLower());
      keyList.append(sqltext::quoteIdentifier(col));
    }
    const ExistingIndex existing = existingIndex(db, t.name, objectName);
    if (existing.exists) {
      if (existing.unique == ix.unique && existing.columns == wanted) continue;
      if (!change(QStringLiteral("DROP INDEX ") + sqltext::quoteIdentifier(objectName))) return false;
    }
    if (!change(QStringLiteral("CREATE ") + (ix.unique ? QStringLiteral("UNIQUE ") : QString()) +
                     QStringLiteral("INDEX IF NOT EXISTS ") + sqltext::quoteIdentifier(objectName) +
                     QStringLiteral(" ON ") + table + QStringLiteral(" (") + keyList.join(QStringLiteral(", ")) + u')'))
      return false;
  }
  for (const QString& column : t.wordColumns)
    if (!upgradeWordIndex(db, t, column, apply, needed, error)) return false;
  return true;
}

// What the file holds, read at once: every table's columns, every index
// with its kind and key, every object's SQL. A file opened at each start
// and by every connection is looked at in three statements rather than in
// one or two per table and index.
struct FileSchema {
  QHash<QString, QSet<QString>> columns;  // table (lower case) -> columns (lower case)
  QHash<QString, ExistingIndex> indexes;  // index (lower case)
  QHash<QString, QString> sql;            // object (lower case) -> its SQL
  bool read = false;
};

FileSchema readFileSchema(sqlite3* db) {
  FileSchema file;
  Statement columns(db, QStringLiteral("SELECT lower(m.name), lower(p.name) FROM sqlite_master m, "
                                       "pragma_table_info(m.name) p WHERE m.type = 'table'"));
  Statement indexes(db, QStringLiteral("SELECT lower(l.name), l.\"unique\", lower(i.name) FROM sqlite_master m, "
                                       "pragma_index_list(m.name) l, pragma_index_info(l.name) i "
                                       "WHERE m.type = 'table' ORDER BY l.name, i.seqno"));
  Statement objects(db, QStringLiteral("SELECT lower(name), sql FROM sqlite_master"));
  if (!columns.ok() || !indexes.ok() || !objects.ok()) return file;
  while (columns.step()) file.columns[columns.text(0)].insert(columns.text(1));
  while (indexes.step()) {
    ExistingIndex& ix = file.indexes[indexes.text(0)];
    ix.exists = true;
    ix.unique = indexes.integer(1) != 0;
    ix.columns.append(indexes.text(2));
  }
  while (objects.step()) file.sql.insert(objects.text(0), objects.text(1));
  file.read = true;
  return file;
}

// True when the table, its indexes or its word indexes differ from their
// declaration in the file read.
bool tableDiffers(const FileSchema& file, const TableDef& t) {
  const auto have = file.columns.constFind(t.name.toLower());
  if (have == file.columns.cend()) return true;
  for (const Column& c : t.columns)
    if (!have->contains(c.name.toLower())) return true;
  for (const Index& ix : t.indexes) {
    QStringList wanted;
    for (const QString& col : ix.columns) wanted.append(col.toLower());
    const auto existing = file.indexes.constFind(sqltext::indexObjectName(t.name, ix.name).toLower());
    if (existing == file.indexes.cend() || existing->unique != ix.unique || existing->columns != wanted) return true;
  }
  for (const QString& column : t.wordColumns)
    if (file.sql.value(wordIndexName(t.name, column).toLower()) != wordIndexSql(t.name, column).create) return true;
  return false;
}

}  // namespace schema_upgrade_detail

bool upgradeSchema(sqlite3* db, const Schema& schema, QString* error) {
  namespace d = schema_upgrade_detail;
  // Look first without locking: a file already up to date (the usual case)
  // opens even while another connection is in the middle of a write.
  bool needed = false;
  const d::FileSchema file = d::readFileSchema(db);
  for (const TableDef& t : schema.tables()) {
    if (file.read) needed = d::tableDiffers(file, t);
    else if (!d::upgradeTable(db, t, false, &needed, error)) return false;
    if (needed) break;
  }
  if (!needed) return true;
  if (!d::run(db, QStringLiteral("BEGIN IMMEDIATE"), error)) return false;
  for (const TableDef& t : schema.tables()) {
    if (!d::upgradeTable(db, t, true, &needed, error)) {
      d::run(db, QStringLiteral("ROLLBACK"), nullptr);
      return false;
    }
  }
  if (d::run(db, QStringLiteral("COMMIT"), error)) return true;
  d::run(db, QStringLiteral("ROLLBACK"), nullptr);
  return false;
}

}  // namespace orva::db
