/*
 * Gives the code tables their numbering, their guarded deletion and the reading of whole numbers.
 * Callers name the table and key column, which go into the SQL as quoted identifiers, while the
 * code is bound as a value. A deletion checks, inside one transaction, that the row exists and
 * that nothing refers to it before removing it.
 */
#include "master/codes/CodeStore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/db/Database.h"
#include "platform/db/RecordReferences.h"
#include "platform/types/Currency.h"
#include "platform/types/Val.h"

namespace orva::master {

// Table and column names below come from the program's own declarations,
// never from what a user typed; values are always bound.
namespace code_store {

QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

}  // namespace code_store

int32_t nextTableCode(db::Database& db, const QString& table, const QString& keyColumn) {
  using code_store::quoted;
  const QVariant highest =
      db.scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(quoted(keyColumn), quoted(table)));
  // MAX over an empty table yields a null, not 0.
  if (!highest.isValid() || highest.isNull()) return 1;
  return static_cast<int32_t>(highest.toLongLong() + 1);
}

CodeDeletion deleteCodeRow(db::Database& db, const QString& table, const QString& keyColumn, const QVariant& code) {
  using code_store::quoted;
  db::Transaction tx(db);
  const QVariant present =
      db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(quoted(table), quoted(keyColumn)), {code});
  if (!present.isValid()) return CodeDeletion::Failed;
  if (present.toInt() == 0) return CodeDeletion::Missing;
  switch (db::recordUse(db, table, {code})) {
    case db::RecordUse::Used: return CodeDeletion::InUse;
    // When the references cannot be determined the row is kept, as deleting it could leave other
    // rows naming a code that is gone.
    case db::RecordUse::Unknown: return CodeDeletion::Failed;
    case db::RecordUse::Unused: break;
  }
  if (!db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoted(table), quoted(keyColumn)), {code}) ||
      !tx.commit()) {
    return CodeDeletion::Failed;
  }
  return CodeDeletion::Deleted;
}

qlonglong wholeNumber(const QString& typed) {
  const double v = val(typed);
  // std::clamp would let a NaN through, and converting that to an integer is undefined. Finite
  // values are clamped first, then rounded: 2.5 gives 2, 3.5 gives 4, and 3000000000 gives
  // 2147483647.
  if (!std::isfinite(v)) return 0;
  constexpr double lo = std::numeric_limits<int32_t>::min();
  constexpr double hi = std::numeric_limits<int32_t>::max();
  return static_cast<qlonglong>(roundHalfEven(std::clamp(v, lo, hi), 0));
}

}  // namespace orva::master
