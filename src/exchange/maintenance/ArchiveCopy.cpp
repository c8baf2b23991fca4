/*
 * Copies a SQLite archive to a new file and puts any failure into the user's words. copyArchive
 * fills a staging file next to the target through SQLite's backup, closes both databases and
 * renames the staging file over the target, so the target's name is touched only by that last
 * step. Each step runs only if the one before it succeeded, and the first failure is kept with the
 * side it belongs to, source or target. archiveCopyMessage later reads that side and the failure's
 * kind to choose the text.
 */
#include "exchange/maintenance/ArchiveCopy.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/ArchiveProblem.h"
#include "app/FailedWrites.h"
#include "exchange/maintenance/MaintenanceMessages.h"

namespace orva::exchange {

QString archiveCopyTarget(const QString& typed) {
  // "listino" gives "listino.MDB", "listino.mdb" stays as typed, and "listino.bak" gives
  // "listino.bak.MDB", since no other ending is replaced.
  if (typed.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive)) return typed;
  return typed + QStringLiteral(".MDB");
}

namespace archive_copy {

using Side = ArchiveCopyFailure::Side;

ArchiveCopyFailure sqliteFailure(Side side, sqlite3* handle, int code, const QString& words) {
  return {side, db::writeFailureOf(handle, code, words)};
}

// A failure of the backup itself: reading the archive copied, or writing
// the copy.
Side sideOfBackup(int code) {
  // The low byte of an SQLite code is its primary code, so extended codes fall into the same
  // cases: SQLITE_IOERR_READ is 266, and 266 & 0xff is 10, SQLITE_IOERR.
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Side::Source;
    // Only the two read errors point at the source. Any other I/O error, a plain SQLITE_IOERR
    // included, counts against the copy being written.
    case SQLITE_IOERR: return code == SQLITE_IOERR_READ || code == SQLITE_IOERR_SHORT_READ ? Side::Source : Side::Target;
    default: return Side::Target;
  }
}

// The file system's refusal to put the copy in place.
ArchiveCopyFailure renameFailure(int error, const QString& target) {
  using Kind = db::WriteFailure::Kind;
  const Kind kind = error == ENOSPC ? Kind::Full
                    : error == EROFS || error == EACCES || error == EPERM ? Kind::ReadOnly
                                                                           : Kind::Refused;
  return {Side::Target, {kind, error, QStringLiteral("%1: %2").arg(target, QString::fromLocal8Bit(std::strerror(error)))}};
}

}  // namespace archive_copy

bool copyArchive(const QString& source, const QString& target, ArchiveCopyFailure* why) {
  using namespace archive_copy;
  ArchiveCopyFailure failed;
  // Checked before the staging file is touched. A directory fails here too and is reported with
  // the same ENOENT as a missing file.
  if (!QFileInfo(source).isFile()) {
    if (why) *why = {Side::Source, {db::WriteFailure::Kind::Refused, ENOENT,
                                     QStringLiteral("%1: %2").arg(source, QString::fromLocal8Bit(std::strerror(ENOENT)))}};
    return false;
  }
  // The staging name only adds a suffix to the target's path, so both lie in the same directory
  // and the final rename stays within one file system.
  const QString staging = target + QStringLiteral(".copia");
  QFile::remove(staging);
  sqlite3* from = nullptr;
  sqlite3* to = nullptr;
  // `rc` stays in scope through the whole else-if chain, and each link is tried only when the one
  // before it succeeded. A failed open can still leave a handle, which holds the error text; with
  // a null handle the text comes from the code alone.
  if (int rc = sqlite3_open_v2(source.toUtf8().constData(), &from, SQLITE_OPEN_READONLY, nullptr); rc != SQLITE_OK) {
    failed = sqliteFailure(Side::Source, from, rc, QString::fromUtf8(from ? sqlite3_errmsg(from) : sqlite3_errstr(rc)));
  } else if (rc = sqlite3_open_v2(staging.toUtf8().constData(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                  nullptr);
             rc != SQLITE_OK) {
    failed = sqliteFailure(Side::Target, to, rc, QString::fromUtf8(to ? sqlite3_errmsg(to) : sqlite3_errstr(rc)));
  } else if (sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main"); !backup) {
    // SQLite records a failed backup_init in the destination handle, so code and words are read
    // from `to`, even if the cause lies with the source.
    failed = sqliteFailure(Side::Target, to, sqlite3_extended_errcode(to), QString::fromUtf8(sqlite3_errmsg(to)));
  } else {
    // -1 copies all remaining pages in one call, so SQLITE_DONE is the only good answer; SQLITE_OK
    // would mean that pages are left.
    rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
      const Side side = sideOfBackup(rc);
      failed = sqliteFailure(side, side == Side::Source ? from : to, rc, QString::fromUtf8(sqlite3_errstr(rc)));
    } else if (rc = sqlite3_errcode(to); rc != SQLITE_OK) {
      failed = sqliteFailure(Side::Target, to, sqlite3_extended_errcode(to), QString::fromUtf8(sqlite3_errmsg(to)));
    } else if (rc = sqlite3_wal_checkpoint_v2(to, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
               rc != SQLITE_OK) {
      // The copy is a file of its own: its log folded into it.
      failed = sqliteFailure(Side::Target, to, sqlite3_extended_errcode(to), QString::fromUtf8(sqlite3_errmsg(to)));
    }
  }
  // Closed only now because the failures above read their codes and words from these handles, and
  // before the files are removed or renamed. Closing a null handle does nothing, so both calls
  // suit every path.
  sqlite3_close_v2(from);
  sqlite3_close_v2(to);
  // Whatever the copy made beside the target goes: the copy and the logs
  // SQLite kept for it (a failed copy on a full disk leaves its journal).
  const auto removeLogs = [&staging] {
    for (const char* log : {"-wal", "-shm", "-journal"}) QFile::remove(staging + QLatin1String(log));
  };
  if (failed.failed()) {
    QFile::remove(staging);
    removeLogs();
    if (why) *why = failed;
    return false;
  }
  removeLogs();
  if (std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(target).constData()) != 0) {
    // errno is read before the staging file is removed, because the removal could overwrite it.
    if (why) *why = renameFailure(errno, target);
    QFile::remove(staging);
    return false;
  }
  return true;
}

QString archiveCopyMessage(const ArchiveCopyFailure& why, const QString& source, const QString& target) {
  using Kind = db::WriteFailure::Kind;
  const Kind kind = why.failure.kind;
  QString said;
  if (why.side == ArchiveCopyFailure::Side::Source) {
    // The first match wins. Whether the file is missing is looked up afresh on disk, not taken
    // from the failure, so a source that has vanished since the copy is reported as Missing
    // whatever the code was.
    const db::FileProblem problem = !QFileInfo(source).isFile()                  ? db::FileProblem::Missing
                                    : (why.failure.code & 0xff) == SQLITE_NOTADB ? db::FileProblem::NotDatabase
                                    : kind == Kind::Damaged                      ? db::FileProblem::Damaged
                                    : kind == Kind::InUse       ? db::FileProblem::InUse
                                                                : db::FileProblem::Unreadable;
    said = archiveProblemMessage({problem, {}}, source);
  } else if (kind == Kind::Full || kind == Kind::ReadOnly) {
    // Only a full or read-only destination gets its own explanation; every other failure on the
    // target side shares the general text below.
    said = failedWriteMessage(why.failure, target, QString());
  } else {
    said = kMsgArchiveCopyNotWritten.arg(target);
  }
  return kMsgArchiveCopyFailed.arg(said);
}

}  // namespace orva::exchange
