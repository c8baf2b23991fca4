/*
 * Keeps prepared SQLite statements for reuse, one pool per distinct SQL text. A pool hands out an
 * idle statement or prepares a new one; `all_` owns every statement, while `idle_` lists just the
 * free ones.
 */
#include "platform/db/StatementCache.h"

#include <sqlite3.h>

namespace orva::db {

StatementPool::~StatementPool() { close(); }

void StatementPool::close() {
  for (sqlite3_stmt* s : all_) sqlite3_finalize(s);
  all_.clear();
  idle_.clear();
  closed_ = true;
}

sqlite3_stmt* StatementPool::take(QString* error) {
  if (closed_) {
    if (error) *error = QStringLiteral("the database is closed");
    return nullptr;
  }
  if (!idle_.empty()) {
    sqlite3_stmt* s = idle_.back();
    idle_.pop_back();
    return s;
  }
  sqlite3_stmt* s = nullptr;
  const int rc = sqlite3_prepare_v3(db_, sql_.constData(), int(sql_.size()),
                                    SQLITE_PREPARE_PERSISTENT, &s, nullptr);
  if (rc != SQLITE_OK) {
    if (error) *error = QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_finalize(s);
    return nullptr;
  }
  all_.push_back(s);
  return s;
}

void StatementPool::giveBack(sqlite3_stmt* stmt) {
  // close() has already finalized this statement, so it must not be touched again.
  if (closed_) return;
  // A reset keeps the bound values, so the next user has to bind every parameter it relies on.
  sqlite3_reset(stmt);
  idle_.push_back(stmt);
}

void StatementCache::clear() {
  for (const auto& p : std::as_const(pools_)) p->close();
  pools_.clear();
}

StatementPool* StatementCache::pool(const QString& sql) {
  auto it = pools_.find(sql);
  if (it == pools_.end()) it = pools_.insert(sql, std::make_shared<StatementPool>(db_, sql.toUtf8()));
  return it.value().get();
}

}  // namespace orva::db
