#pragma once

#include <QString>

struct sqlite3;

namespace orva::db {

// Why a write did not reach the file, as SQLite told at the moment it
// failed (a later statement resets the connection's error code, so the
// database keeps it: Database::writeFailure()).
struct WriteFailure {
  enum class Kind {
    None,      // nothing failed
    InUse,     // another program holds the file (busy or locked)
    ReadOnly,  // the file, or the connection, cannot be written
    Damaged,   // the file is damaged, or could not be read or written back
    Full,      // no room left on the disk
    Refused,   // the store refused the values (a key, a type, a lost row...)
  };
  Kind kind = Kind::None;
  int code = 0;     // SQLite's (extended) result code; 0 for the program's own refusals
  QString message;  // the database's own words, for the log; never shown to the user

  bool failed() const { return kind != Kind::None; }
};

// The kind of a failure from SQLite's result code, and for a disk I/O
// error the system's error number (SQLite's sqlite3_system_errno): a write
// that found no room (the disk full, a quota or a file size limit reached)
// is Full, as SQLite says only of a disk that reported itself full.
WriteFailure::Kind writeFailureKind(int sqliteCode, int systemError = 0);

// The failure SQLite's connection `handle` reports now, with `message`
// (the database's words, the system's added for a disk I/O error).
WriteFailure writeFailureOf(sqlite3* handle, int sqliteCode, const QString& message);

}  // namespace orva::db
