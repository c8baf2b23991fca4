#pragma once

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>

namespace orva::test {

// The user id of "nobody": owns none of the tests' files.
inline constexpr uid_t kNobody = 65534;

// Runs `work` as a user whom a folder's permissions stop, as a read-only
// mount stops everyone: in this process when the tests run as an ordinary
// user; when they run as root (whom permissions do not stop), in a child
// process turned into user "nobody", its text handed back through a pipe.
// The files `work` must write are the caller's to open to everyone.
inline QString withoutRights(const std::function<QString()>& work) {
  if (::geteuid() != 0) return work();
  int ends[2];
  if (::pipe(ends) != 0) return QStringLiteral("(no pipe)");
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    const bool dropped = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
    const QByteArray said = dropped ? work().toUtf8() : QByteArray("(still root)");
    for (qsizetype sent = 0; sent < said.size();) {
      const ssize_t n = ::write(ends[1], said.constData() + sent, size_t(said.size() - sent));
      if (n <= 0) break;
      sent += n;
    }
    ::_exit(0);
  }
  ::close(ends[1]);
  QByteArray said;
  char buffer[4096];
  for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
  ::close(ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return QString::fromUtf8(said);
}

// Opens `path` to every user: reading, writing and, for a folder, going in.
inline bool openToEveryone(const QString& path) {
  return ::chmod(QFile::encodeName(path).constData(), 0777) == 0;
}

// A folder whose files everyone may read and no one may add to or remove.
inline bool readOnlyFolder(const QString& path) {
  return ::chmod(QFile::encodeName(path).constData(), 0555) == 0;
}

}  // namespace orva::test
