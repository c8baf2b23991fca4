#pragma once

#include <QString>

namespace orva {

namespace db {
class Database;
}

// True when the database file holds a table of that name. Tables kept by
// parts of the program not built yet may be missing from an archive.
bool tableExists(db::Database& db, const QString& table);

}  // namespace orva
