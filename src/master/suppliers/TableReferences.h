#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace orva::db {
class Database;
}

namespace orva::master {

// Rows of another table that still name a master record: the documents of a
// supplier or a carrier, the first-note rows of a sub-account. Tables kept by
// parts of the program not built yet may be missing from an archive, or
// older than the columns named here: such a table holds no reference.
struct TableReference {
  QString table;
  QStringList columns;   // every column `where` names
  QString where;         // fixed text of this program with '?' for `params`, never input
  QVariantList params;
};

// True when a row of an existing table matches one of `references`;
// nothing when the archive could not be read (the caller then keeps what it
// was about to delete).
std::optional<bool> isReferenced(db::Database& data, const QList<TableReference>& references);

// True when the file holds `table` with every one of `columns`.
bool hasColumns(db::Database& data, const QString& table, const QStringList& columns);

}  // namespace orva::master
