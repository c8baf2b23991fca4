#pragma once

#include <functional>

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

}  // namespace orva::test
