/*
 * Looks tables up in SQLite's own catalogue and uses that to move a code through whichever listed
 * tables exist.
 */
#include "app/company/ArchiveTables.h"

#include "platform/db/Database.h"

namespace orva {

bool tableExists(db::Database& db, const QString& table) {
  return db.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), {table})
             .toInt() > 0;
}

bool moveCodeReferences(db::Database& db, std::span<const CodeReference> references, const QString& from,
                        const QString& to) {
  for (const CodeReference& r : references) {
    const QString table = QString::fromLatin1(r.table);
    if (!tableExists(db, table)) continue;
    const QString column = QString::fromLatin1(r.column);
    // SQL cannot bind identifiers, so table and column are spliced in from the reference list; the
    // two codes are bound, new one first.
    if (!db.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(table, column), {to, from})) return false;
  }
  return true;
}

}  // namespace orva
