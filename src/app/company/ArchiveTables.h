#pragma once

#include <QString>
#include <span>

namespace orva {

namespace db {
class Database;
}

// True when the database file holds a table of that name. Tables kept by
// parts of the program not built yet may be missing from an archive.
bool tableExists(db::Database& db, const QString& table);

// A column of a table that names a record of another table by its code.
struct CodeReference {
  const char* table;
  const char* column;
};

// Makes every reference to code `from` name `to`, in the tables the archive
// has; false at the first refusal of the database (the caller's
// transaction then rolls back the ones already moved).
bool moveCodeReferences(db::Database& db, std::span<const CodeReference> references, const QString& from,
                        const QString& to);

}  // namespace orva
