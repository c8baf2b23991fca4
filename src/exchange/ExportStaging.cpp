#include "exchange/ExportStaging.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "exchange/ExchangeMessages.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/files/LockFile.h"

namespace orva::exchange {

// Named, not anonymous: the library is built in unity batches.
namespace export_staging {

// What the archive keeps of a staged file: "S" while it is written, "R"
// once the run that wrote it committed and it owes its target's place.
const QString kBeingWritten = QStringLiteral("S");
const QString kOwed = QStringLiteral("R");

QByteArray localName(const QString& path) { return QFile::encodeName(path); }

// A name beside `target` that no file has yet.
QString stagedNameFor(const QString& target) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  QString suffix;
  for (int i = 0; i < 8; ++i) suffix += QChar(kLetters[QRandomGenerator::global()->bounded(36)]);
  return target + QStringLiteral(".nuovo-") + suffix;
}

// Makes the folder of `path` durable after a rename inside it.
void syncFolderOf(const QString& path) {
  const int fd = ::open(localName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool record(db::Database& data, const QString& sql, const QVariantList& params) {
  db::Transaction transaction(data);
  return data.exec(sql, params) && transaction.commit();
}

// --- targets held -------------------------------------------------------------
//
// Who is writing a target is told by the archive's lock file, beside it: a
// run holds one byte of it for each of its targets, a settle holds the bytes
// of the targets it settles. The locks belong to one opening of the file
// (F_OFD_SETLK), so two stagings conflict even within one program, and the
// system drops them when the opening is closed, a killed program's too.

// Opens `data`'s lock file, made when missing with the archive's own
// permissions, so every user who may write the archive may take its locks.
// -1 when it cannot be opened.
int openTargetsLock(const db::Database& data) {
  return files::openLockFileBeside(data.path(), QStringLiteral("-esporta"));
}

// The byte that stands for `target`: its full name, letter case aside (two
// users may spell one file differently), hashed into the lock file's range.
off_t targetByte(const QString& target) {
  const QByteArray name = QDir::cleanPath(QFileInfo(target).absoluteFilePath()).toLower().toUtf8();
  quint64 hash = 14695981039346656037ULL;  // FNV-1a
  for (const char c : name) hash = (hash ^ quint8(c)) * 1099511628211ULL;
  return off_t(hash & ((quint64(1) << 62) - 1));
}

// Takes `target` for the opening `fd`; false while another opening holds it.
// An opening takes again what it holds already.
bool takeTarget(int fd, const QString& target) { return files::takeLockByte(fd, targetByte(target)); }

// How long a run waits for a target another program holds: long enough for
// a settle to finish with it, short enough for a user to wait.
constexpr std::chrono::milliseconds kTargetWait{3000};
constexpr std::chrono::milliseconds kTargetRetry{20};

// Why `staged` could not be renamed over `target` (`error` the rename's
// errno): a file gone names what went, as a missing file is not the folder's
// fault when the folder is there.
QString placeErrorText(int error, const QString& staged, const QString& target) {
  if (error != ENOENT || ::access(localName(staged).constData(), F_OK) == 0) return fileErrorText(error);
  return QFileInfo(QFileInfo(target).absolutePath()).isDir() ? kWhyFileStagedGone : kWhyFileFolderGone;
}

}  // namespace export_staging

using namespace export_staging;

// --- file -------------------------------------------------------------------

StagedFile::~StagedFile() { close(); }

// The bytes a staged file gathers before it writes them.
constexpr qsizetype kStagedBuffer = 256 * 1024;

void StagedFile::write(QByteArrayView bytes) {
  if (error_ != 0 || fd_ < 0) return;
  size_ += bytes.size();
  if (bytes.size() < kStagedBuffer) {
    buffer_.append(bytes.data(), bytes.size());
    if (buffer_.size() >= kStagedBuffer) flush();
    return;
  }
  // A large block goes to the file as it is.
  flush();
  put(bytes);
}

void StagedFile::writeLine(QByteArrayView record) {
  write(record);
  write(QByteArrayView("\r\n", 2));
}

void StagedFile::flush() {
  put(buffer_);
  // Emptied, its room kept for the next bytes (clear() would give it back
  // and have it grown again at every flush).
  buffer_.resize(0);
}

void StagedFile::put(QByteArrayView bytes) {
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
  // The disk starts on these bytes while the run builds the rest, so the
  // sync that ends the file waits on its last bytes only. Only a start: a
  // failure here changes nothing, finish() still syncs the whole file.
  if (error_ == 0 && fd_ >= 0 && put_ > from) ::sync_file_range(fd_, from, put_ - from, SYNC_FILE_RANGE_WRITE);
}

bool StagedFile::finish() {
  if (fd_ < 0) return error_ == 0;
  flush();
  if (error_ == 0 && ::fsync(fd_) != 0) error_ = errno;
  if (::close(fd_) != 0 && error_ == 0) error_ = errno;
  fd_ = -1;
  return error_ == 0;
}

void StagedFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// --- staging ------------------------------------------------------------------

ExportStaging::ExportStaging(db::Database& data) : data_(data) { settleExportFiles(data); }

ExportStaging::~ExportStaging() {
  if (abandoned_) {
    // As the system closes a killed program's files, and frees its targets.
    for (auto& f : files_) f->close();
    releaseTargets();
    return;
  }
  if (!committed_) tidyUp();
  releaseTargets();  // once the archive no longer knows of the files
}

void ExportStaging::releaseTargets() {
  if (targetsLock_ >= 0) ::close(targetsLock_);
  targetsLock_ = -1;
}

bool ExportStaging::hold(const QString& target) {
  if (targetsLock_ < 0) targetsLock_ = openTargetsLock(data_);
  if (targetsLock_ < 0) return fail(ExportOutcome::NotSaved);
  const auto giveUp = std::chrono::steady_clock::now() + kTargetWait;
  while (!takeTarget(targetsLock_, target)) {
    if (errno != EAGAIN && errno != EACCES) return fail(ExportOutcome::NotSaved);
    if (std::chrono::steady_clock::now() >= giveUp) return fail(ExportOutcome::NoFile, target, kWhyFileInUse);
    std::this_thread::sleep_for(kTargetRetry);
  }
  return true;
}

void ExportStaging::tidyUp() {
  for (auto& f : files_) {
    f->close();
    ::unlink(localName(f->stagedPath()).constData());
    record(data_, QStringLiteral("DELETE FROM trxsost WHERE nuovo = ? COLLATE BINARY"), {f->stagedPath()});
  }
  files_.clear();
}

bool ExportStaging::fail(ExportOutcome outcome, const StagedFile* file, int error) {
  return fail(outcome, file ? file->target() : QString(), file ? fileErrorText(error) : QString());
}

bool ExportStaging::fail(ExportOutcome outcome, const QString& file, const QString& cause) {
  if (outcome_ == ExportOutcome::Nothing || outcome_ == ExportOutcome::Written) {
    outcome_ = outcome;
    failedFile_ = file;
    cause_ = cause;
  }
  return false;
}

bool ExportStaging::probed(Step step, int file) {
  const int word = probe_ ? probe_(step, file) : 0;
  if (word < 0) abandoned_ = true;
  else if (word > 0) fail(step == Step::Recorded || step == Step::Flushed ? ExportOutcome::NoFile : ExportOutcome::Owed,
                          files_[size_t(file)].get(), word);
  return word == 0;
}

StagedFile* ExportStaging::open(const QString& target) {
  Q_ASSERT(!data_.inTransaction());
  // Held before the archive knows of the file: a settle never finds the
  // record of a file a run is still making without the run holding it.
  if (!hold(target)) return nullptr;
  QDir().mkpath(QFileInfo(target).absolutePath());
  const QString staged = stagedNameFor(target);
  // The archive knows of the file before it is on the disk.
  if (!record(data_, QStringLiteral("INSERT INTO trxsost (nuovo, file, stato) VALUES (?, ?, ?)"),
              {staged, target, kBeingWritten})) {
    fail(ExportOutcome::NotSaved);
    return nullptr;
  }
  files_.push_back(std::unique_ptr<StagedFile>(new StagedFile(target, staged, -1)));
  StagedFile& file = *files_.back();
  if (!probed(Step::Recorded, int(files_.size()) - 1)) return nullptr;
  if (QFileInfo(target).isDir()) {
    fail(ExportOutcome::NoFile, &file, EISDIR);
    return nullptr;
  }
  file.fd_ = ::open(localName(staged).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (file.fd_ < 0) {
    fail(ExportOutcome::NoFile, &file, errno);
    return nullptr;
  }
  return &file;
}

bool ExportStaging::finish() {
  if (outcome_ != ExportOutcome::Nothing || abandoned_) return false;
  if (finished_) return true;
  for (size_t i = 0; i < files_.size(); ++i) {
    StagedFile& f = *files_[i];
    if (!f.finish()) return fail(ExportOutcome::NoFile, &f, f.error_);
    if (!probed(Step::Flushed, int(i))) return false;
  }
  finished_ = true;
  return true;
}

ExportOutcome ExportStaging::replace() {
  if (!finish()) return outcome_;
  db::Transaction transaction(data_);
  return replace(transaction);
}

ExportOutcome ExportStaging::replace(db::Transaction& transaction) {
  if (!finish()) return outcome_;

  // The same transaction as the counters: from its commit the files owe
  // their replacement. Owed files of an earlier run for the same targets
  // are superseded by this run's: that run is over, as this one holds the
  // targets.
  QStringList superseded;
  for (auto& f : files_) {
    for (auto rs = db::Recordset::query(
             data_, QStringLiteral("SELECT nuovo FROM trxsost WHERE file = ? COLLATE BINARY AND nuovo <> ? COLLATE BINARY"),
             {f->target(), f->stagedPath()});
         !rs.eof(); rs.moveNext())
      superseded << rs.text(QStringLiteral("nuovo"));
    const bool recorded =
        data_.exec(QStringLiteral("UPDATE trxsost SET stato = ? WHERE nuovo = ? COLLATE BINARY"), {kOwed, f->stagedPath()}) &&
        data_.exec(QStringLiteral("DELETE FROM trxsost WHERE file = ? COLLATE BINARY AND nuovo <> ? COLLATE BINARY"),
                   {f->target(), f->stagedPath()});
    if (!recorded) return fail(ExportOutcome::NotSaved), outcome_;
  }
  if (!transaction.commit()) return fail(ExportOutcome::NotSaved), outcome_;
  committed_ = true;
  if (!probed(Step::Committed, 0)) return outcome_;

  for (size_t i = 0; i < files_.size(); ++i) {
    const StagedFile& f = *files_[i];
    if (std::rename(localName(f.stagedPath()).constData(), localName(f.target()).constData()) != 0) {
      const QString why = placeErrorText(errno, f.stagedPath(), f.target());
      const bool gone = why == kWhyFileStagedGone || why == kWhyFileFolderGone;
      return fail(gone ? ExportOutcome::Lost : ExportOutcome::Owed, f.target(), why), outcome_;
    }
    syncFolderOf(f.target());
    if (!probed(Step::Replaced, int(i))) return outcome_;
  }
  for (const QString& old : superseded) ::unlink(localName(old).constData());
  // Forgotten once done; what a failure here leaves, the next settle finds done.
  {
    db::Transaction done(data_);
    for (auto& f : files_)
      data_.exec(QStringLiteral("DELETE FROM trxsost WHERE nuovo = ? COLLATE BINARY"), {f->stagedPath()});
    done.commit();
  }
  outcome_ = ExportOutcome::Written;
  return outcome_;
}

void ExportStaging::report(ExportResult& result) const {
  result.outcome = outcome_;
  if (outcome_ == ExportOutcome::NoFile || outcome_ == ExportOutcome::Owed || outcome_ == ExportOutcome::Lost) {
    result.file = failedFile_;
    result.fileError = cause_;
  }
}

bool settleExportFiles(db::Database& data) {
  struct Row {
    QString staged, target;
  };
  std::vector<Row> rows;
  for (auto rs = db::Recordset::query(data, QStringLiteral("SELECT nuovo, file FROM trxsost")); !rs.eof(); rs.moveNext())
    rows.push_back({rs.text(QStringLiteral("nuovo")), rs.text(QStringLiteral("file"))});
  if (rows.empty()) return true;
  // This settle's own opening of the lock file: what it takes stays taken
  // until the records are gone, so no run takes it meanwhile.
  struct Opening {
    int fd;
    ~Opening() {
      if (fd >= 0) ::close(fd);
    }
  } held{openTargetsLock(data)};
  QStringList settled;
  int left = 0;
  for (const Row& r : rows) {
    // A run still writing it, or another settle on it.
    if (!takeTarget(held.fd, r.target)) {
      ++left;
      continue;
    }
    // Read again now that the target is held: the run may have moved on (or
    // ended, owing the file) since the list was read.
    const QVariant state =
        data.scalar(QStringLiteral("SELECT stato FROM trxsost WHERE nuovo = ? COLLATE BINARY"), {r.staged});
    if (state.isNull()) continue;  // done with by its run
    const QByteArray staged = localName(r.staged);
    if (state.toString() == kOwed) {
      // Gone already: it took its place before the program stopped.
      if (::access(staged.constData(), F_OK) == 0) {
        if (std::rename(staged.constData(), localName(r.target).constData()) != 0) {
          ++left;
          continue;
        }
        syncFolderOf(r.target);
      }
    } else {
      ::unlink(staged.constData());
    }
    settled << r.staged;
  }
  // Nothing settled, nothing written: a running export may hold the
  // archive's write lock meanwhile, and the form opening would wait on it.
  if (settled.isEmpty()) return left == 0;
  db::Transaction transaction(data);
  for (const QString& staged : settled)
    data.exec(QStringLiteral("DELETE FROM trxsost WHERE nuovo = ? COLLATE BINARY"), {staged});
  return transaction.commit() && left == 0;
}

QString fileErrorText(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return kWhyFileDiskFull;
    case EACCES:
    case EPERM: return kWhyFileDenied;
    case EROFS: return kWhyFileReadOnly;
    case ENOENT:
    case ENOTDIR: return kWhyFileNoFolder;
    case EISDIR: return kWhyFileIsFolder;
    case EFBIG: return kWhyFileTooBig;
    case EIO: return kWhyFileDiskError;
    default: return kWhyFileSystemError.arg(QString::fromLocal8Bit(std::strerror(error)));
  }
}

}  // namespace orva::exchange
