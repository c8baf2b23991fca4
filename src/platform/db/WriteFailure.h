#pragma once

#include <QString>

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

// The kind of a failure from SQLite's result code.
WriteFailure::Kind writeFailureKind(int sqliteCode);

}  // namespace orva::db
