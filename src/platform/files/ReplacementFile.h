#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <chrono>

namespace orva::files {

// The new content of a file, written beside it under a name of its own
// (`staged`), through a buffer of its own, and put in the file's place by
// one rename: a reader of the target sees the old bytes or the new, never
// a part. Writes after a failure are dropped; error() keeps the first
// errno met.
class ReplacementFile {
 public:
  ReplacementFile(QString target, QString staged) : target_(std::move(target)), staged_(std::move(staged)) {}
  ~ReplacementFile() { close(); }
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // A name beside `target` that no file has yet.
  static QString nameBeside(const QString& target);

  // Makes the staged file, which must not exist yet. False, with error(),
  // when it cannot be made.
  bool create();
  void write(QByteArrayView bytes);
  // A record, then CR LF.
  void writeLine(QByteArrayView record);
  // Everything on the disk and the file closed; false, with error(), when
  // some of it could not be written.
  bool finish();
  // The file closed as it stands, as the system closes a killed program's.
  void close();

  // Bytes written so far.
  qint64 size() const { return size_; }
  int error() const { return error_; }
  const QString& target() const { return target_; }
  const QString& staged() const { return staged_; }

 private:
  void flush();                    // the buffer to the file
  void put(QByteArrayView bytes);  // to the file, unbuffered

  QString target_;
  QString staged_;
  int fd_ = -1;
  int error_ = 0;
  qint64 size_ = 0;
  qint64 put_ = 0;  // bytes handed to the file so far
  QByteArray buffer_;
};

// Renames `staged` over `target` and makes the rename durable (the folder
// synced). False with errno set when the rename failed.
bool putInPlace(const QString& staged, const QString& target);
// Removes `path`, if it is there.
void removeFile(const QString& path);
// Whether `path` names anything on the disk.
bool fileIsThere(const QString& path);

// The byte of a lock file that stands for the file `path`: its full name,
// letter case aside (two users may spell one file differently), hashed into
// the lock file's range.
off_t lockByteForFile(const QString& path);

enum class LockWait { Taken, HeldByAnother, Failed };
// Takes byte `at` of the lock file opened as `fd` (see takeLockByte()),
// trying again for up to `wait` while another opening holds it.
LockWait takeLockByteWithin(int fd, off_t at, std::chrono::milliseconds wait);

}  // namespace orva::files
