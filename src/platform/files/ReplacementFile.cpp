#include "platform/files/ReplacementFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <thread>

#include "platform/files/LockFile.h"

namespace orva::files {

namespace replacement_file {

QByteArray localName(const QString& path) { return QFile::encodeName(path); }

// Makes the folder of `path` durable after a rename inside it.
void syncFolderOf(const QString& path) {
  const int fd = ::open(localName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The bytes a file gathers before it writes them.
constexpr qsizetype kBuffer = 256 * 1024;

constexpr std::chrono::milliseconds kLockRetry{20};

}  // namespace replacement_file

using namespace replacement_file;

QString ReplacementFile::nameBeside(const QString& target) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  QString suffix;
  for (int i = 0; i < 8; ++i) suffix += QChar(kLetters[QRandomGenerator::global()->bounded(36)]);
  return target + QStringLiteral(".nuovo-") + suffix;
}

bool ReplacementFile::create() {
  fd_ = ::open(localName(staged_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd_ < 0) error_ = errno;
  return fd_ >= 0;
}

void ReplacementFile::write(QByteArrayView bytes) {
  if (error_ != 0 || fd_ < 0) return;
  size_ += bytes.size();
  if (bytes.size() < kBuffer) {
    buffer_.append(bytes.data(), bytes.size());
    if (buffer_.size() >= kBuffer) flush();
    return;
  }
  // A large block goes to the file as it is.
  flush();
  put(bytes);
}

void ReplacementFile::writeLine(QByteArrayView record) {
  write(record);
  write(QByteArrayView("\r\n", 2));
}

void ReplacementFile::flush() {
  put(buffer_);
  // Emptied, its room kept for the next bytes (clear() would give it back
  // and have it grown again at every flush).
  buffer_.resize(0);
}

void ReplacementFile::put(QByteArrayView bytes) {
  const char* at = bytes.data();
  qsizetype left = bytes.size();
  const qint64 from = put_;
  while (left > 0 && error_ == 0 && fd_ >= 0) {
    const ssize_t n = ::write(fd_, at, size_t(left));
    if (n < 0) {
      if (errno != EINTR) error_ = errno;
      continue;
    }
    at += n;
    left -= n;
    put_ += n;
  }
  // The disk starts on these bytes while the caller builds the rest, so the
  // sync that ends the file waits on its last bytes only. Only a start: a
  // failure here changes nothing, finish() still syncs the whole file.
  if (error_ == 0 && fd_ >= 0 && put_ > from) ::sync_file_range(fd_, from, put_ - from, SYNC_FILE_RANGE_WRITE);
}

bool ReplacementFile::finish() {
  if (fd_ < 0) return error_ == 0;
  flush();
  if (error_ == 0 && ::fsync(fd_) != 0) error_ = errno;
  if (::close(fd_) != 0 && error_ == 0) error_ = errno;
  fd_ = -1;
  return error_ == 0;
}

void ReplacementFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool putInPlace(const QString& staged, const QString& target) {
  if (std::rename(localName(staged).constData(), localName(target).constData()) != 0) return false;
  syncFolderOf(target);
  return true;
}

void removeFile(const QString& path) { ::unlink(localName(path).constData()); }

bool fileIsThere(const QString& path) { return ::access(localName(path).constData(), F_OK) == 0; }

off_t lockByteForFile(const QString& path) {
  const QByteArray name = QDir::cleanPath(QFileInfo(path).absoluteFilePath()).toLower().toUtf8();
  quint64 hash = 14695981039346656037ULL;  // FNV-1a
  for (const char c : name) hash = (hash ^ quint8(c)) * 1099511628211ULL;
  return off_t(hash & ((quint64(1) << 62) - 1));
}

LockWait takeLockByteWithin(int fd, off_t at, std::chrono::milliseconds wait) {
  const auto giveUp = std::chrono::steady_clock::now() + wait;
  while (!takeLockByte(fd, at)) {
    if (errno != EAGAIN && errno != EACCES) return LockWait::Failed;
    if (std::chrono::steady_clock::now() >= giveUp) return LockWait::HeldByAnother;
    std::this_thread::sleep_for(kLockRetry);
  }
  return LockWait::Taken;
}

}  // namespace orva::files
