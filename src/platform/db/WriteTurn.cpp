#include "platform/db/WriteTurn.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <atomic>
#include <cerrno>
#include <thread>

namespace orva::db {

namespace {

std::atomic<long long> gWriteWaitMs{5000};

// Opens the turn file, made when missing with the archive's own
// permissions, so every user who may write the archive may take the turn.
int openTurnFile(const QString& archive) {
  const QByteArray path = QFile::encodeName(archive + QStringLiteral("-turno"));
  int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
  if (fd >= 0 || errno != ENOENT) return fd;
  struct stat file {};
  const mode_t mode = ::stat(QFile::encodeName(archive).constData(), &file) == 0 ? (file.st_mode & 0666) : 0666;
  fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, mode);
  if (fd >= 0) (void)::fchmod(fd, mode);  // the umask would have narrowed it
  return fd;
}

bool lockByte(int fd, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 1;
  // The lock belongs to this opening of the file: two connections of one
  // program take turns as two programs do.
  return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

}  // namespace

std::chrono::milliseconds writeWait() { return std::chrono::milliseconds(gWriteWaitMs.load()); }
void setWriteWait(std::chrono::milliseconds wait) { gWriteWaitMs.store(wait.count()); }

WriteTurn::WriteTurn(const QString& archive) : path_(archive) {}

WriteTurn::~WriteTurn() {
  release();
  if (fd_ >= 0) ::close(fd_);
}

bool WriteTurn::take(std::chrono::steady_clock::time_point deadline) {
  if (path_.isEmpty() || path_ == QLatin1String(":memory:")) return true;
  if (fd_ < 0) fd_ = openTurnFile(path_);
  if (fd_ < 0) return true;
  while (!lockByte(fd_, F_WRLCK)) {
    if (errno != EAGAIN && errno != EACCES) return true;  // no locks on this file system: SQLite alone decides
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  held_ = true;
  return true;
}

bool WriteTurn::takenByAnother() {
  if (path_.isEmpty() || path_ == QLatin1String(":memory:")) return false;
  if (fd_ < 0) fd_ = openTurnFile(path_);
  if (fd_ < 0) return false;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 1;
  if (::fcntl(fd_, F_OFD_GETLK, &lock) != 0) return false;
  return lock.l_type != F_UNLCK;
}

void WriteTurn::release() {
  if (!held_) return;
  lockByte(fd_, F_UNLCK);
  held_ = false;
}

}  // namespace orva::db
