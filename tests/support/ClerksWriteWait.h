#pragma once

#include <chrono>

#include "platform/db/WriteTurn.h"

namespace orva::test {

// While it lives, writes wait for another program's as long as a clerk's
// save does (the tests' main sets a short wait, for the many tests that
// hold an archive on purpose): for the tests of two programs writing at
// once, where a loaded machine makes the other's transaction long.
class ClerksWriteWait {
 public:
  ClerksWriteWait() : before_(db::writeWait()) { db::setWriteWait(std::chrono::milliseconds(5000)); }
  ~ClerksWriteWait() { db::setWriteWait(before_); }
  ClerksWriteWait(const ClerksWriteWait&) = delete;
  ClerksWriteWait& operator=(const ClerksWriteWait&) = delete;

 private:
  std::chrono::milliseconds before_;
};

}  // namespace orva::test
