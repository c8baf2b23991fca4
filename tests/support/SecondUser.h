#pragma once

#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace orva::db {
class Database;
}

namespace orva::test {

// A second user of the same archive at the worst moment: while it lives,
// the next time `data` is about to begin a transaction, `act` runs first
// on a connection of its own to the same file, in a thread of its own (as
// another program would, its own waits included), and `data` goes on only
// once `act` is over. A save that checks before its transaction and
// writes in it is thus caught between the two.
class SecondUserBeforeNextBegin {
 public:
  SecondUserBeforeNextBegin(db::Database& data, std::function<void(db::Database&)> act);
  ~SecondUserBeforeNextBegin();
  SecondUserBeforeNextBegin(const SecondUserBeforeNextBegin&) = delete;
  SecondUserBeforeNextBegin& operator=(const SecondUserBeforeNextBegin&) = delete;

  bool acted() const { return acted_; }

 private:
  static int traced(unsigned type, void* self, void* statement, void* sql);

  db::Database& data_;
  std::function<void(db::Database&)> act_;
  bool acted_ = false;
};

// A second user who starts while `data` is inside its transaction: the
// first time `data` adds a row to `table` (a run writing the header it has
// numbered), `act` starts on a connection of its own in a thread of its own,
// and `data` goes on once `act` is about to begin its own transaction (or
// `act` is over): whatever `act` checks before its transaction meets the
// first user's work not yet committed, and its transaction waits for the
// archive as another program's would. wait() (or the end of this object's
// life) waits for `act` to be over.
class SecondUserDuringInsert {
 public:
  SecondUserDuringInsert(db::Database& data, const QString& table, std::function<void(db::Database&)> act);
  ~SecondUserDuringInsert();
  SecondUserDuringInsert(const SecondUserDuringInsert&) = delete;
  SecondUserDuringInsert& operator=(const SecondUserDuringInsert&) = delete;

  void wait();
  bool acted() const { return started_; }

 private:
  static int traced(unsigned type, void* self, void* statement, void* sql);
  static int tracedOther(unsigned type, void* self, void* statement, void* sql);
  void reachedItsWrite();

  db::Database& data_;
  QByteArray table_;
  std::function<void(db::Database&)> act_;
  bool started_ = false;
  std::thread other_;
  std::mutex mutex_;
  std::condition_variable reached_;
  bool atItsWrite_ = false;
};

}  // namespace orva::test
