/*
 * Opens the lock file beside an archive and takes, frees or queries single bytes of it through
 * fcntl() open-file-description locks. The descriptor is the holder's identity, so a byte must be
 * released through the opening that took it.
 */
#include "platform/files/LockFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace orva::files {

namespace {

struct flock byteLock(short type, off_t at) {
  // Zeroed because the F_OFD_ commands refuse a lock whose l_pid is not 0.
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = at;
  lock.l_len = 1;
  return lock;
}

}  // namespace

int openLockFileBeside(const QString& archive, const QString& suffix) {
  if (archive.isEmpty()) return -1;
  const QByteArray path = QFile::encodeName(archive + suffix);
  // Tried without O_CREAT first, so that an existing lock file keeps its permissions.
  int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
  if (fd >= 0 || errno != ENOENT) return fd;
  struct stat file {};
  const mode_t mode = ::stat(QFile::encodeName(archive).constData(), &file) == 0 ? (file.st_mode & 0666) : 0666;
  fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, mode);
  if (fd >= 0) (void)::fchmod(fd, mode);  // the umask would have narrowed it
  return fd;
}

bool takeLockByte(int fd, off_t at) {
  if (fd < 0) return false;
  struct flock lock = byteLock(F_WRLCK, at);
  return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

void releaseLockByte(int fd, off_t at) {
  if (fd < 0) return;
  struct flock lock = byteLock(F_UNLCK, at);
  (void)::fcntl(fd, F_OFD_SETLK, &lock);
}

bool lockByteHeldByAnother(int fd, off_t at) {
  if (fd < 0) return false;
  struct flock lock = byteLock(F_WRLCK, at);
  // F_OFD_GETLK takes nothing: it writes F_UNLCK into l_type when the byte could be locked.
  if (::fcntl(fd, F_OFD_GETLK, &lock) != 0) return false;
  return lock.l_type != F_UNLCK;
}

}  // namespace orva::files
