#include "exchange/ExportStaging.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "exchange/ExchangeMessages.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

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
    for (auto& f : files_) f->close();  // as the system closes a killed program's files
    return;
  }
  if (!committed_) tidyUp();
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
  if (outcome_ == ExportOutcome::Nothing || outcome_ == ExportOutcome::Written) {
    outcome_ = outcome;
    if (file) {
      failedFile_ = file->target();
      cause_ = fileErrorText(error);
    }
  }
  return false;
}

bool ExportStaging::probed(Step step, int file) {
  const int word = probe_ ? probe_(step, file) : 0;
  if (word < 0) abandoned_ = true;
  else if (word > 0) fail(step == Step::Flushed ? ExportOutcome::NoFile : ExportOutcome::Owed,
                          files_[size_t(file)].get(), word);
  return word == 0;
}

StagedFile* ExportStaging::open(const QString& target) {
  Q_ASSERT(!data_.inTransaction());
  QDir().mkpath(QFileInfo(target).absolutePath());
  const QString staged = stagedNameFor(target);
  // The archive knows of the file before it is on the disk.
  if (!record(data_, QStringLiteral("INSERT INTO trxsost (nuovo, file, stato) VALUES (?, ?, ?)"),
              {staged, target, kBeingWritten})) {
    fail(ExportOutcome::NotSaved);
    return nullptr;
  }
  auto file = std::unique_ptr<StagedFile>(new StagedFile(target, staged, -1));
  const QFileInfo existing(target);
  if (existing.isDir()) {
    files_.push_back(std::move(file));
    fail(ExportOutcome::NoFile, files_.back().get(), EISDIR);
    return nullptr;
  }
  file->fd_ = ::open(localName(staged).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  const int error = file->fd_ < 0 ? errno : 0;
  files_.push_back(std::move(file));
  if (error != 0) {
    fail(ExportOutcome::NoFile, files_.back().get(), error);
    return nullptr;
  }
  return files_.back().get();
}

ExportOutcome ExportStaging::replace() {
  db::Transaction transaction(data_);
  return replace(transaction);
}

ExportOutcome ExportStaging::replace(db::Transaction& transaction) {
  if (outcome_ != ExportOutcome::Nothing) return outcome_;
  for (size_t i = 0; i < files_.size(); ++i) {
    StagedFile& f = *files_[i];
    if (!f.finish()) return fail(ExportOutcome::NoFile, &f, f.error_), outcome_;
    if (!probed(Step::Flushed, int(i))) return outcome_;
  }

  // The same transaction as the counters: from its commit the files owe
  // their replacement. Owed files of an earlier run for the same targets
  // are superseded by this run's.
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
    if (std::rename(localName(f.stagedPath()).constData(), localName(f.target()).constData()) != 0)
      return fail(ExportOutcome::Owed, &f, errno), outcome_;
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
  if (outcome_ == ExportOutcome::NoFile || outcome_ == ExportOutcome::Owed) {
    result.file = failedFile_;
    result.fileError = cause_;
  }
}

bool settleExportFiles(db::Database& data) {
  struct Row {
    QString staged, target;
    bool owed;
  };
  std::vector<Row> rows;
  for (auto rs = db::Recordset::query(data, QStringLiteral("SELECT nuovo, file, stato FROM trxsost")); !rs.eof();
       rs.moveNext())
    rows.push_back({rs.text(QStringLiteral("nuovo")), rs.text(QStringLiteral("file")),
                    rs.text(QStringLiteral("stato")) == kOwed});
  if (rows.empty()) return true;
  QStringList settled;
  for (const Row& r : rows) {
    const QByteArray staged = localName(r.staged);
    if (r.owed) {
      // Gone already: it took its place before the program stopped.
      if (::access(staged.constData(), F_OK) == 0) {
        if (std::rename(staged.constData(), localName(r.target).constData()) != 0) continue;
        syncFolderOf(r.target);
      }
    } else {
      ::unlink(staged.constData());
    }
    settled << r.staged;
  }
  db::Transaction transaction(data);
  for (const QString& staged : settled)
    data.exec(QStringLiteral("DELETE FROM trxsost WHERE nuovo = ? COLLATE BINARY"), {staged});
  return transaction.commit() && settled.size() == qsizetype(rows.size());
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
