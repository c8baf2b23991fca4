#pragma once

#include <QString>

#include "platform/db/Schema.h"

struct sqlite3;

namespace orva::db {

// Brings the file behind `db` up to `schema`: creates the missing tables,
// adds the missing columns (existing rows get the column's default) and
// creates the missing indexes; an index whose columns or uniqueness changed
// is rebuilt. Columns and tables the schema does not know are left alone.
// Runs in one transaction: on failure nothing changes and `error` says why.
bool upgradeSchema(sqlite3* db, const Schema& schema, QString* error);

}  // namespace orva::db
