/*
 * Runs one pooled SELECT from its first row to its last. The constructor takes the statement and
 * binds it, next() steps it, and the column readers look at the row it stands on, so they need a
 * next() that has just returned true.
 */
#include "platform/db/RowReader.h"

#include <sqlite3.h>

#include "platform/db/Database.h"
#include "platform/db/Values.h"

namespace orva::db {

RowReader::RowReader(Database& db, const QString& sql, const QVariantList& params) : db_(db) {
  StatementPool* pool = DatabaseInternals::pool(db, sql);
  sqlite3_stmt* stmt = pool->take(&lastError_);
  if (!stmt) {
    failed_ = true;
    return;
  }
  stmt_ = PooledStatement(pool, stmt);
  for (int i = 0; i < params.size(); ++i) {
    if (values::bind(stmt, i + 1, params.at(i)) != SQLITE_OK) {
      failed_ = true;
      lastError_ = QString::fromUtf8(sqlite3_errmsg(db.handle()));
      // With no statement held, next() returns false at once.
      stmt_.reset();
      return;
    }
  }
}

bool RowReader::next() {
  if (!stmt_) return false;
  const int rc = sqlite3_step(stmt_.get());
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) {
    failed_ = true;
    lastError_ = QString::fromUtf8(sqlite3_errmsg(db_.handle()));
  }
  // Dropping the statement at the end or on an error keeps later calls returning false; stepping
  // it again could start the query over. The error message is copied before this.
  stmt_.reset();
  return false;
}

bool RowReader::isNull(int col) const { return sqlite3_column_type(stmt_.get(), col) == SQLITE_NULL; }

int64_t RowReader::number(int col) const { return sqlite3_column_int64(stmt_.get(), col); }

Decimal RowReader::decimal(int col) const {
  sqlite3_stmt* s = stmt_.get();
  switch (sqlite3_column_type(s, col)) {
    case SQLITE_NULL: return {};
    case SQLITE_FLOAT: return Decimal::fromDouble(sqlite3_column_double(s, col));
    // A whole number is read through a double, as a field's value is.
    case SQLITE_INTEGER: return Decimal::fromDouble(double(sqlite3_column_int64(s, col)));
    default: return Decimal::fromVariant(values::read(s, col, ColumnType::Text, false));
  }
}

}  // namespace orva::db
