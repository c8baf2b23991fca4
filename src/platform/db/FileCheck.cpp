#include "platform/db/FileCheck.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>

#include "platform/db/Collation.h"

namespace orva::db {

namespace file_check {

FileProblem problemOf(int code) {
  switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return FileProblem::InUse;
    case SQLITE_NOTADB: return FileProblem::NotDatabase;
    case SQLITE_CORRUPT: return FileProblem::Damaged;
    default: return FileProblem::Unreadable;
  }
}

// Waits for another program's lock a short while only: the window must
// answer again soon.
constexpr int kBusyWaitMs = 500;

}  // namespace file_check

FileCheck checkDatabaseFile(const QString& path, bool full) {
  FileCheck result;
  const QFileInfo info(path);
  if (!info.exists()) return {FileProblem::Missing, {}};
  if (info.size() == 0) return {FileProblem::Empty, {}};
  // The file is read through SQLite only: the archive may be open in this
  // program already, and a descriptor of our own closed on it would let go
  // of every lock the program's connections hold on it, so that another
  // program closing its connection takes the WAL file away from under ours.
  // A file of another kind is told by SQLite at its first read (NOTADB).
  // A read-only connection to an archive in WAL mode creates its -wal and
  // -shm files and cannot take them away again; a read-write one (that
  // writes nothing: query_only) removes them when it is the last to close,
  // so the check leaves the folder as it found it. A file the user may
  // only read is opened read-only.
  sqlite3* handle = nullptr;
  const QByteArray name = QFile::encodeName(path);
  int rc = SQLITE_CANTOPEN;
  if (info.isWritable()) {
    rc = sqlite3_open_v2(name.constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(handle, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      sqlite3_close(handle);
      handle = nullptr;
    }
  }
  if (!handle) rc = sqlite3_open_v2(name.constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
  if (rc != SQLITE_OK) {
    result = {file_check::problemOf(rc), {QString::fromUtf8(sqlite3_errmsg(handle))}};
    sqlite3_close(handle);
    return result;
  }
  sqlite3_busy_timeout(handle, file_check::kBusyWaitMs);
  registerOrvaCollation(handle);
  sqlite3_stmt* stmt = nullptr;
  rc = sqlite3_prepare_v2(handle, full ? "PRAGMA integrity_check" : "PRAGMA quick_check", -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      const QString line = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
      if (line != QLatin1String("ok")) result.details << line;
    }
  }
  if (rc != SQLITE_DONE) {
    result.problem = file_check::problemOf(rc);
    result.details << QString::fromUtf8(sqlite3_errmsg(handle));
  } else if (!result.details.isEmpty()) {
    result.problem = FileProblem::Damaged;
  }
  sqlite3_finalize(stmt);
  sqlite3_close(handle);
  return result;
}

}  // namespace orva::db
