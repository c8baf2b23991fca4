#include "exchange/ExportStaging.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <cstring>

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

// Takes `target` for the opening `fd`; false while another opening holds it.
// An opening takes again what it holds already.
bool takeTarget(int fd, const QString& target) { return files::takeLockByte(fd, files::lockByteForFile(target)); }

// How long a run waits for a target another program holds: long enough for
// a settle to finish with it, short enough for a user to wait.
constexpr std::chrono::milliseconds kTargetWait{3000};

// Why `staged` could not be renamed over `target` (`error` the rename's
// errno): a file gone names what went, as a missing file is not the folder's
// fault when the folder is there.
QString placeErrorText(int error, const QString& staged, const QString& target) {
  if (error != ENOENT || files::fileIsThere(staged)) return fileErrorText(error);
  return QFileInfo(QFileInfo(target).absolutePath()).isDir() ? kWhyFileStagedGone : kWhyFileFolderGone;
}

}  // namespace export_staging

using namespace export_staging;

// --- staging ------------------------------------------------------------------

ExportStaging::ExportStaging(db::Database& data) : data_(data) { settleExportFiles(data); }

ExportStaging::~ExportStaging() {
  if (abandoned_) {
    // As the system closes a killed program's files, and frees its targets.
    for (auto& f : files_) f->file_.close();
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
  switch (files::takeLockByteWithin(targetsLock_, files::lockByteForFile(target), kTargetWait)) {
    case files::LockWait::Taken: return true;
    case files::LockWait::HeldByAnother: return fail(ExportOutcome::NoFile, target, kWhyFileInUse);
    case files::LockWait::Failed: break;
  }
  return fail(ExportOutcome::NotSaved);
}

void ExportStaging::tidyUp() {
  for (auto& f : files_) {
    f->file_.close();
    files::removeFile(f->stagedPath());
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
  const QString staged = files::ReplacementFile::nameBeside(target);
  // The archive knows of the file before it is on the disk.
  if (!record(data_, QStringLiteral("INSERT INTO trxsost (nuovo, file, stato) VALUES (?, ?, ?)"),
              {staged, target, kBeingWritten})) {
    fail(ExportOutcome::NotSaved);
    return nullptr;
  }
  files_.push_back(std::unique_ptr<StagedFile>(new StagedFile(target, staged)));
  StagedFile& file = *files_.back();
  if (!probed(Step::Recorded, int(files_.size()) - 1)) return nullptr;
  if (QFileInfo(target).isDir()) {
    fail(ExportOutcome::NoFile, &file, EISDIR);
    return nullptr;
  }
  if (!file.file_.create()) {
    fail(ExportOutcome::NoFile, &file, file.file_.error());
    return nullptr;
  }
  return &file;
}

bool ExportStaging::finish() {
  if (outcome_ != ExportOutcome::Nothing || abandoned_) return false;
  if (finished_) return true;
  for (size_t i = 0; i < files_.size(); ++i) {
    StagedFile& f = *files_[i];
    if (!f.file_.finish()) return fail(ExportOutcome::NoFile, &f, f.file_.error());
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
    if (!files::putInPlace(f.stagedPath(), f.target())) {
      const QString why = placeErrorText(errno, f.stagedPath(), f.target());
      const bool gone = why == kWhyFileStagedGone || why == kWhyFileFolderGone;
      return fail(gone ? ExportOutcome::Lost : ExportOutcome::Owed, f.target(), why), outcome_;
    }
    if (!probed(Step::Replaced, int(i))) return outcome_;
  }
  for (const QString& old : superseded) files::removeFile(old);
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
    if (state.toString() == kOwed) {
      // Gone already: it took its place before the program stopped.
      if (files::fileIsThere(r.staged) && !files::putInPlace(r.staged, r.target)) {
        ++left;
        continue;
      }
    } else {
      files::removeFile(r.staged);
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
