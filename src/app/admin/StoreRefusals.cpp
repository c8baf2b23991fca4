#include "app/admin/StoreRefusals.h"

#include <QFileInfo>

#include "app/ArchiveProblem.h"
#include "app/FailedWrites.h"
#include "platform/db/Database.h"
#include "platform/db/FileCheck.h"

namespace orva::admin {

Outcome openRefusal(const QString& path, const QString& why) {
  using db::FileProblem;
  const QFileInfo file(path);
  db::FileCheck check = file.exists() ? db::checkDatabaseFile(path) : db::FileCheck{};
  const bool ownProblem = check.problem == FileProblem::NotDatabase || check.problem == FileProblem::Damaged ||
                          check.problem == FileProblem::InUse;
  // SQLite keeps its write-ahead log beside the file: an archive the user
  // may write in a folder they may not is read-only all the same.
  const bool writable = QFileInfo(file.absolutePath()).isWritable() && (!file.exists() || file.isWritable());
  if (!ownProblem && !writable)
    return Outcome::refused(failedWriteMessage({db::WriteFailure::Kind::ReadOnly, 0, {}}, path, {}), why);
  if (!ownProblem) check.problem = FileProblem::Unreadable;
  return Outcome::refused(archiveProblemMessage(check, path), why);
}

Outcome writeRefusal(const db::Database& db) {
  const db::WriteFailure& failure = db.writeFailure();
  const QString said = failedWriteMessage(failure, db.path(), kMsgDataNotSaved);
  if (!failure.failed()) return Outcome::refused(said, db.lastError());
  return Outcome::refused(said, QStringLiteral("%1 (codice %2)").arg(failure.message).arg(failure.code));
}

}  // namespace orva::admin
