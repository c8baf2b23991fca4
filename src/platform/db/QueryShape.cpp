/*
 * Works out how one SELECT text is run and which of its result columns can be written back.
 * selectWithRowid() scans the words of the text and puts a rowid column in front when the
 * statement is plain. buildQueryShape() prepares that text, or the original when there is none or
 * it does not prepare, then asks SQLite which table and column each result column comes from. The
 * statement is borrowed from a pool and goes back once the columns are described.
 */
#include "platform/db/QueryShape.h"

#include <sqlite3.h>

#include <QSet>

#include "platform/db/Database.h"
#include "platform/db/StatementCache.h"

namespace orva::db {

namespace query_shape_detail {

// Splits the SQL into words outside quotes, brackets and comments, and
// calls `word` with each until it returns false.
template <typename F>
void forEachWord(const QString& sql, F word) {
  const int n = int(sql.size());
  int i = 0;
  while (i < n) {
    const QChar c = sql.at(i);
    if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
      const QChar close = c == u'[' ? QChar(u']') : c;
      ++i;
      while (i < n && sql.at(i) != close) ++i;
      // Steps past the closing mark. A doubled quote needs no case of its own: 'it''s' is passed
      // over as two quoted pieces side by side.
      ++i;
    } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
      while (i < n && sql.at(i) != u'\n') ++i;
    } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
      const int end = int(sql.indexOf(QStringLiteral("*/"), i + 2));
      i = end < 0 ? n : end + 2;
    } else if (c.isLetter() || c == u'_') {
      const int start = i;
      while (i < n && (sql.at(i).isLetterOrNumber() || sql.at(i) == u'_' || sql.at(i) == u'$')) ++i;
      if (!word(QStringView(sql).mid(start, i - start))) return;
    } else {
      ++i;
    }
  }
}

}  // namespace query_shape_detail

QString selectWithRowid(const QString& sql) {
  namespace d = query_shape_detail;
  // These words count at any depth, so a DISTINCT inside a subquery or an aggregate also rules the
  // rowid out.
  static constexpr const char* kNotPlain[] = {"GROUP", "DISTINCT", "UNION", "INTERSECT", "EXCEPT"};
  int afterSelect = -1;
  bool plain = true;
  d::forEachWord(sql, [&](QStringView w) {
    if (afterSelect < 0) {
      // A statement that starts with another word, such as WITH, is turned down here.
      if (w.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) != 0) {
        plain = false;
        return false;
      }
      // The word is a view into the text itself, so pointer subtraction gives its place: in
      // "SELECT a FROM t" it is 0 + 6 = 6, and the rowid goes in between "SELECT" and " a".
      afterSelect = int(w.data() - sql.constData() + w.size());
      return true;
    }
    for (const char* k : kNotPlain) {
      if (w.compare(QLatin1String(k), Qt::CaseInsensitive) == 0) {
        plain = false;
        return false;
      }
    }
    return true;
  });
  if (afterSelect < 0 || !plain) return {};
  return sql.left(afterSelect) + QStringLiteral(" rowid AS \"orva rowid\",") + sql.mid(afterSelect);
}

namespace query_shape_detail {

QString text16(const void* p) {
  return p ? QString::fromUtf16(static_cast<const char16_t*>(p)) : QString();
}

// The declared table a result column comes from, or empty.
QString originTable(sqlite3_stmt* s, int col) { return text16(sqlite3_column_table_name16(s, col)); }

}  // namespace query_shape_detail

std::shared_ptr<QueryShape> buildQueryShape(Database& db, const QString& sql) {
  namespace d = query_shape_detail;
  auto result = std::make_shared<QueryShape>();
  QString error;
  sqlite3_stmt* stmt = nullptr;
  StatementPool* pool = nullptr;

  const QString withRowid = selectWithRowid(sql);
  if (!withRowid.isEmpty()) {
    pool = DatabaseInternals::pool(db, withRowid);
    stmt = pool->take(&error);
    if (stmt) {
      // Editable when every column that comes from a table comes from the
      // same declared one, and the rowid is that table's.
      QSet<QString> origins;
      const int n = sqlite3_column_count(stmt);
      // Column 0 is the added rowid. Expressions have no origin table and do not count against
      // editing.
      for (int i = 1; i < n; ++i) {
        const QString t = d::originTable(stmt, i);
        if (!t.isEmpty()) origins.insert(t.toLower());
      }
      const QString rowidTable = d::originTable(stmt, 0).toLower();
      if (origins.size() == 1 && (rowidTable.isEmpty() || origins.contains(rowidTable)))
        result->table = DatabaseInternals::tableAccess(db, *origins.begin());
      result->shape.rowidCol = 0;
    }
  }
  if (!stmt) {
    pool = DatabaseInternals::pool(db, sql);
    stmt = pool->take(&error);
    if (!stmt) {
      result->error = error;
      return result;
    }
  }
  result->pool = pool;
  const int n = sqlite3_column_count(stmt);
  for (int i = 0; i < n; ++i) {
    // The rowid stays hidden from the fields, yet resultCol keeps the statement's own numbering:
    // the first visible field then reads column 1.
    if (i == result->shape.rowidCol) continue;
    FieldInfo f;
    f.name = d::text16(sqlite3_column_name16(stmt, i));
    f.resultCol = i;
    const QString table = d::originTable(stmt, i);
    if (!table.isEmpty()) {
      std::shared_ptr<TableAccess> origin = DatabaseInternals::tableAccess(db, table);
      const int col = origin ? origin->shape.find(d::text16(sqlite3_column_origin_name16(stmt, i))) : -1;
      if (col >= 0) {
        f.type = origin->def.columns.at(col).type;
        f.typed = true;
        // A field can be set only when its table is the edited one; others keep their declared
        // type for reading.
        if (origin == result->table) f.tableCol = col;
      }
    }
    result->shape.addField(std::move(f));
  }
  pool->giveBack(stmt);
  result->count = DatabaseInternals::pool(db, QStringLiteral("SELECT COUNT(*) FROM (") + sql + u')');
  return result;
}

}  // namespace orva::db
