#pragma once

#include <QString>
#include <memory>

#include "platform/db/TableAccess.h"

namespace orva::db {

class Database;
class StatementPool;

// How a recordset runs one SELECT text, worked out once per connection.
//
// The rows of a plain single-table SELECT can be edited and deleted: the SQL
// is run with "rowid" added in front of its columns, and the fields that come
// straight from a column of that table (a declared one) can be set.
// A SELECT with GROUP BY, DISTINCT, UNION, INTERSECT, EXCEPT or WITH, or one
// whose columns come from several tables (a join), is read-only.
struct QueryShape {
  StatementPool* pool = nullptr;        // the SQL as run
  StatementPool* count = nullptr;       // SELECT COUNT(*) over the original SQL
  RowShape shape;
  std::shared_ptr<TableAccess> table;   // the edited table; null when read-only
  QString error;                        // the SQL does not prepare
};

std::shared_ptr<QueryShape> buildQueryShape(Database& db, const QString& sql);

// The SELECT with "rowid" added as its first column, or an empty text when
// the statement cannot have one (see above).
QString selectWithRowid(const QString& sql);

}  // namespace orva::db
