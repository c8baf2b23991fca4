#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>
#include "app/SharedMessages.h"

namespace orva::db {
class Database;
}

namespace orva::master {

// What the code tables (payment terms and modes, banks, categories, models)
// share: numbering by highest + 1, writes that report a missing row, and
// deletions refused while another table still names the code.

// The code a new row of `table` takes: the highest `keyColumn` + 1, 1 when
// the table is empty. Gaps are never filled.
int32_t nextTableCode(db::Database& db, const QString& table, const QString& keyColumn);

enum class CodeWrite { Written, Missing, Failed };

enum class CodeDeletion {
  Deleted,
  Missing,    // no row has the code: nothing deleted
  InUse,      // another table names the code: nothing deleted
  Protected,  // a code the program keeps for good (the cash)
  Failed,     // the store refused: nothing deleted
};

// Deletes the row of `table` whose `keyColumn` is `code`, in one
// transaction, unless a row of another table names the code (the schema's
// references of `table`).
CodeDeletion deleteCodeRow(db::Database& db, const QString& table, const QString& keyColumn, const QVariant& code);

// The number a typed text stands for in a whole-number field: the number
// the text begins with (0 when it begins with none), rounded to a whole
// number, halves to even, and held within the range of a long.
qlonglong wholeNumber(const QString& typed);

}  // namespace orva::master
