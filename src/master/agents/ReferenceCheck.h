#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace orva::db {
class Database;
}

namespace orva::master {

// A place where other rows name a master record: `column` of `table` holds
// its code, on the rows that also meet `condition` (a fixed SQL condition of
// the program's own, such as "tipmov = 'C'"; empty for none).
struct ReferencePlace {
  QString table;
  QString column;
  QString condition;
};

enum class ReferenceResult { Unused, Used, Failed };

// Whether any of `places` names `code`. Places whose table or column is not
// in the file are skipped: tables kept by parts of the program not built
// yet may be missing from an archive, and then they name nothing.
ReferenceResult findReference(db::Database& data, const QList<ReferencePlace>& places, const QVariant& code);

}  // namespace orva::master
