#include "platform/db/WriteFailure.h"

#include <sqlite3.h>

namespace orva::db {

WriteFailure::Kind writeFailureKind(int sqliteCode) {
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

}  // namespace orva::db
