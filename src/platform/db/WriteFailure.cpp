/*
 * Sorts a failed SQLite write into a kind the program can act on. For an I/O error,
 * writeFailureOf() asks the connection for the system's error number, which then takes part in the
 * choice and is spelled out in the message.
 */
#include "platform/db/WriteFailure.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace orva::db {

WriteFailure::Kind writeFailureKind(int sqliteCode, int systemError) {
  if ((sqliteCode & 0xff) == SQLITE_IOERR && (systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG))
    return WriteFailure::Kind::Full;
  // Extended codes keep their primary code in the low byte: SQLITE_IOERR_WRITE, 778, masks to 10,
  // SQLITE_IOERR, and so gives Damaged unless the system error above already made it Full.
  switch (sqliteCode & 0xff) {
    case SQLITE_OK:
    case SQLITE_DONE:
    case SQLITE_ROW: return WriteFailure::Kind::Refused;  // a refusal of the program's own
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return WriteFailure::Kind::InUse;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN: return WriteFailure::Kind::ReadOnly;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_IOERR: return WriteFailure::Kind::Damaged;
    case SQLITE_FULL: return WriteFailure::Kind::Full;
    default: return WriteFailure::Kind::Refused;
  }
}

WriteFailure writeFailureOf(sqlite3* handle, int sqliteCode, const QString& message) {
  const int error = handle && (sqliteCode & 0xff) == SQLITE_IOERR ? sqlite3_system_errno(handle) : 0;
  if (error == 0) return {writeFailureKind(sqliteCode), sqliteCode, message};
  return {writeFailureKind(sqliteCode, error), sqliteCode,
          QStringLiteral("%1 (%2)").arg(message, QString::fromLocal8Bit(std::strerror(error)))};
}

}  // namespace orva::db
