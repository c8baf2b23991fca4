#include "platform/db/WriteTurn.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

#include "platform/files/LockFile.h"

namespace orva::db {

namespace {

std::atomic<long long> gWriteWaitMs{5000};

// The byte of the turn file that stands for the turn.
constexpr off_t kTurnByte = 0;

}  // namespace

std::chrono::milliseconds writeWait() { return std::chrono::milliseconds(gWriteWaitMs.load()); }
void setWriteWait(std::chrono::milliseconds wait) { gWriteWaitMs.store(wait.count()); }

WriteTurn::WriteTurn(const QString& archive) : path_(archive) {}

WriteTurn::~WriteTurn() {
  release();
  if (fd_ >= 0) ::close(fd_);
}

bool WriteTurn::opened() {
  if (path_.isEmpty() || path_ == QLatin1String(":memory:")) return false;
  if (fd_ < 0) fd_ = files::openLockFileBeside(path_, QStringLiteral("-turno"));
  return fd_ >= 0;
}

bool WriteTurn::take(std::chrono::steady_clock::time_point deadline) {
  // No turn file (a memory database, a folder that cannot be written): SQLite alone decides.
  if (!opened()) return true;
  while (!files::takeLockByte(fd_, kTurnByte)) {
    if (errno != EAGAIN && errno != EACCES) return true;  // no locks on this file system
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  held_ = true;
  return true;
}

bool WriteTurn::takenByAnother() { return opened() && files::lockByteHeldByAnother(fd_, kTurnByte); }

void WriteTurn::release() {
  if (!held_) return;
  files::releaseLockByte(fd_, kTurnByte);
  held_ = false;
}

}  // namespace orva::db
