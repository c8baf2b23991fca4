#include "platform/files/RuntimeDir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>

namespace orva {

namespace {

// True when `path` is a folder (not a link to one) owned by this user and
// open to nobody else; a folder of ours with looser rights is made private.
bool isPrivateFolder(const QByteArray& path) {
  struct stat st {};
  if (::lstat(path.constData(), &st) != 0) return false;
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
  if ((st.st_mode & 07777) == 0700) return true;
  return ::chmod(path.constData(), 0700) == 0;
}

}  // namespace

QString ensurePrivateRuntimeDir() {
  const QByteArray given = qgetenv("XDG_RUNTIME_DIR");
  if (!given.isEmpty()) return QString::fromLocal8Bit(given);

  const QByteArray temp = QFile::encodeName(QDir::tempPath());
  QByteArray path = temp + "/orva-runtime-" + QByteArray::number(::geteuid());
  const bool usable = (::mkdir(path.constData(), 0700) == 0 || errno == EEXIST) && isPrivateFolder(path);
  if (!usable) {
    QByteArray pattern = temp + "/orva-runtime-XXXXXX";
    if (!::mkdtemp(pattern.data())) return {};
    path = pattern;
  }
  ::setenv("XDG_RUNTIME_DIR", path.constData(), 1);
  return QString::fromLocal8Bit(path);
}

}  // namespace orva
