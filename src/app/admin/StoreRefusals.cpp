/*
 * Builds refused outcomes from a database failure: one sentence for the user, the database's own
 * words for the log.
 */
#include "app/admin/StoreRefusals.h"

#include <QFileInfo>

#include "app/FailedWrites.h"
#include "platform/db/Database.h"
#include "platform/db/FileCheck.h"

namespace orva::admin {

Outcome openRefusal(const QString& path, const QString& why) {
  // The file is inspected only when it exists; otherwise a default FileCheck goes to the message.
  const db::FileCheck check = QFileInfo::exists(path) ? db::checkDatabaseFile(path) : db::FileCheck{};
  return Outcome::refused(archiveOpenMessage(check, path), why);
}

Outcome writeRefusal(const db::Database& db) {
  const db::WriteFailure& failure = db.writeFailure();
  const QString said = failedWriteMessage(failure, db.path(), kMsgDataNotSaved);
  // Without a recorded write failure, the log gets lastError().
  if (!failure.failed()) return Outcome::refused(said, db.lastError());
  return Outcome::refused(said, QStringLiteral("%1 (codice %2)").arg(failure.message).arg(failure.code));
}

}  // namespace orva::admin
