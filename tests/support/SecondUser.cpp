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
  user->acted_ = true;
  const QString path = user->data_.path();
  const db::Schema schema = user->data_.schema();
  std::thread other([&] {
    std::unique_ptr<db::Database> own = db::Database::open(path, schema);
    if (own) user->act_(*own);
  });
  other.join();
  return 0;
}

}  // namespace orva::test
