#pragma once

#include <QString>
#include <QVariant>

namespace orva::db {

class Database;
struct Reference;

enum class RecordUse {
  Unused,   // no row names the record: it may go
  Used,     // a row of a declared place names it: it stays
  Unknown,  // the file could not be asked: it stays as well
};

// Whether a row of another table names the record of `table` whose key is
// `key` (the values of the key declared with the schema's references, in
// its order), as the schema's references of `table` declare. A place whose
// table or column the file does not have names nothing. Values are bound;
// a text key matches as the ORVA collation compares, so a code stored
// blank-padded in the naming rows still names the record. `by`, when
// given, is set to the place that names it.
RecordUse recordUse(Database& db, const QString& table, const QVariantList& key, const Reference** by = nullptr);

}  // namespace orva::db
