#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace orva::db {

// Prepared native statements of one connection, kept for reuse. Each SQL text
// has a pool: a statement is taken out while in use (a recordset's cursor may
// hold one for a long time) and given back reset, so two users of the same
// SQL never share one statement.
class StatementPool : public std::enable_shared_from_this<StatementPool> {
 public:
  StatementPool(sqlite3* db, QByteArray sql) : db_(db), sql_(std::move(sql)) {}
  ~StatementPool();
  StatementPool(const StatementPool&) = delete;
  StatementPool& operator=(const StatementPool&) = delete;

  // A statement ready to bind and step, or null (the error is in `error`).
  sqlite3_stmt* take(QString* error);
  // Resets the statement and keeps it for the next take().
  void giveBack(sqlite3_stmt* stmt);
  const QByteArray& sql() const { return sql_; }
  // True once the connection has closed: no statement of the pool is valid.
  bool isClosed() const { return closed_; }
  // Finalizes every statement, those taken out included: the connection is
  // closing. A statement given back afterwards is ignored.
  void close();

 private:
  sqlite3* db_;
  bool closed_ = false;
  QByteArray sql_;
  std::vector<sqlite3_stmt*> idle_;
  std::vector<sqlite3_stmt*> all_;
};

class StatementCache {
 public:
  explicit StatementCache(sqlite3* db) : db_(db) {}
  // The pool for `sql`; it lives as long as the cache, so callers may keep
  // the pointer and skip the look-up next time.
  StatementPool* pool(const QString& sql);
  // Finalizes every statement (before the connection closes).
  void clear();

 private:
  sqlite3* db_;
  QHash<QString, std::shared_ptr<StatementPool>> pools_;
};

// A statement taken from a pool, given back when this goes away. It keeps
// the pool object alive, so one that outlives its connection does no harm.
class PooledStatement {
 public:
  PooledStatement() = default;
  PooledStatement(StatementPool* pool, sqlite3_stmt* stmt) : pool_(pool->shared_from_this()), stmt_(stmt) {}
  PooledStatement(PooledStatement&& o) noexcept : pool_(std::move(o.pool_)), stmt_(o.stmt_) { o.stmt_ = nullptr; }
  PooledStatement& operator=(PooledStatement&& o) noexcept {
    if (this != &o) {
      reset();
      pool_ = std::move(o.pool_);
      stmt_ = o.stmt_;
      o.stmt_ = nullptr;
    }
    return *this;
  }
  ~PooledStatement() { reset(); }

  sqlite3_stmt* get() const { return stmt_; }
  explicit operator bool() const { return stmt_ != nullptr; }
  void reset() {
    if (stmt_) pool_->giveBack(stmt_);
    stmt_ = nullptr;
  }

 private:
  std::shared_ptr<StatementPool> pool_;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace orva::db
