/*
 * Lets a second connection act at a chosen moment of the first one's work, using SQLite's
 * statement trace. The callback runs on the tracing connection's thread before the statement
 * proceeds, so blocking in it holds that statement back. One class waits until the other user has
 * finished, the other only until that user is about to write. A connection has a single trace
 * callback, so two of these objects on one connection would displace each other.
 */
#include "support/SecondUser.h"

#include <sqlite3.h>

#include <cstring>
#include <thread>

#include "platform/db/Database.h"

namespace orva::test {

SecondUserBeforeNextBegin::SecondUserBeforeNextBegin(db::Database& data, std::function<void(db::Database&)> act)
    : data_(data), act_(std::move(act)) {
  sqlite3_trace_v2(data_.handle(), SQLITE_TRACE_STMT, &SecondUserBeforeNextBegin::traced, this);
}

SecondUserBeforeNextBegin::~SecondUserBeforeNextBegin() { sqlite3_trace_v2(data_.handle(), 0, nullptr, nullptr); }

int SecondUserBeforeNextBegin::traced(unsigned, void* self, void*, void* sql) {
  auto* user = static_cast<SecondUserBeforeNextBegin*>(self);
  const char* text = static_cast<const char*>(sql);
  if (user->acted_ || !text || std::strncmp(text, "BEGIN", 5) != 0) return 0;
  // Set before acting, so later BEGINs pass straight through.
  user->acted_ = true;
  const QString path = user->data_.path();
  const db::Schema schema = user->data_.schema();
  // The join below keeps the captured references valid and completes the other user's work before
  // this BEGIN takes effect.
  std::thread other([&] {
    std::unique_ptr<db::Database> own = db::Database::open(path, schema);
    if (own) user->act_(*own);
  });
  other.join();
  return 0;
}

namespace second_user {

// Does `sql` add rows to `table`? The table's name may be quoted.
bool insertsInto(const char* sql, const QByteArray& table) {
  static const char kInsert[] = "INSERT INTO ";
  if (!sql || std::strncmp(sql, kInsert, sizeof kInsert - 1) != 0) return false;
  // The prefix has 12 characters; sizeof also counts the closing null.
  const char* name = sql + sizeof kInsert - 1;
  while (*name == '"' || *name == '[' || *name == '`') ++name;
  if (std::strncmp(name, table.constData(), size_t(table.size())) != 0) return false;
  // The name must end here: for table "abc", a statement on "abcd" is refused.
  const char after = name[table.size()];
  return after == '"' || after == ']' || after == '`' || after == ' ' || after == '(';
}

}  // namespace second_user

SecondUserDuringInsert::SecondUserDuringInsert(db::Database& data, const QString& table,
                                               std::function<void(db::Database&)> act)
    : data_(data), table_(table.toLatin1()), act_(std::move(act)) {
  sqlite3_trace_v2(data_.handle(), SQLITE_TRACE_STMT, &SecondUserDuringInsert::traced, this);
}

SecondUserDuringInsert::~SecondUserDuringInsert() { wait(); }

// The trace goes first, so no thread can start after the join. Calling it again is harmless.
void SecondUserDuringInsert::wait() {
  sqlite3_trace_v2(data_.handle(), 0, nullptr, nullptr);
  if (other_.joinable()) other_.join();
}

void SecondUserDuringInsert::reachedItsWrite() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    atItsWrite_ = true;
  }
  reached_.notify_all();
}

int SecondUserDuringInsert::tracedOther(unsigned, void* self, void*, void* sql) {
  const char* text = static_cast<const char*>(sql);
  // Signalled before BEGIN runs. Waiting for it to succeed could block both sides, as the first
  // connection may hold the write lock.
  if (text && std::strncmp(text, "BEGIN", 5) == 0) static_cast<SecondUserDuringInsert*>(self)->reachedItsWrite();
  return 0;
}

int SecondUserDuringInsert::traced(unsigned, void* self, void*, void* sql) {
  auto* user = static_cast<SecondUserDuringInsert*>(self);
  if (user->started_ || !second_user::insertsInto(static_cast<const char*>(sql), user->table_)) return 0;
  user->started_ = true;
  user->other_ = std::thread([user, path = user->data_.path(), schema = user->data_.schema()] {
    std::unique_ptr<db::Database> own = db::Database::open(path, schema);
    if (own) {
      sqlite3_trace_v2(own->handle(), SQLITE_TRACE_STMT, &SecondUserDuringInsert::tracedOther, user);
      user->act_(*own);
      sqlite3_trace_v2(own->handle(), 0, nullptr, nullptr);
    }
    // Also covers a failed open or an action without BEGIN, which would otherwise leave the insert
    // waiting forever.
    user->reachedItsWrite();
  });
  std::unique_lock<std::mutex> lock(user->mutex_);
  // The flag catches a signal sent before the wait began.
  user->reached_.wait(lock, [user] { return user->atItsWrite_; });
  return 0;
}

}  // namespace orva::test
