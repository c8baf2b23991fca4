#include "app/company/ArchiveTables.h"

#include "platform/db/Database.h"

namespace orva {

bool tableExists(db::Database& db, const QString& table) {
  return db.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), {table})
             .toInt() > 0;
}

}  // namespace orva
