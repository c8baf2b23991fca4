#pragma once

#include <QString>

#include "app/admin/Outcome.h"

namespace orva::db {
class Database;
}

namespace orva::admin {

// The administration's refusals of a database that failed it, said in the
// program's words, the database's own kept for the installation's log
// (Outcome::logged).

// A database at `path` that could not be opened or created, the database
// having said `why`: read-only (the file, or the folder it needs to write
// beside it, cannot be written, as on a read-only mount), or the archive's
// own problem (another kind of file, damaged, in use...).
Outcome openRefusal(const QString& path, const QString& why);

// A write `db` did not take: its disk full, read-only, in use or damaged,
// or the program's "not saved".
Outcome writeRefusal(const db::Database& db);

}  // namespace orva::admin
