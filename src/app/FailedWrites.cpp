/*
 * Chooses the words for a failed write or an archive that did not open, shows them, and logs the
 * database's own reason. Both paths share failedWriteMessage for a read-only file and
 * archiveProblemMessage for the archive's own troubles, so the same cause reads the same at saving
 * and at opening.
 */
#include "app/FailedWrites.h"

#include <QFileInfo>

#include "app/ArchiveProblem.h"
#include "app/ProgramLog.h"
#include "app/ShellMessages.h"
#include "platform/db/Database.h"
#include "platform/forms/MessageService.h"

namespace orva {

QString failedWriteMessage(const db::WriteFailure& failure, const QString& archive, const QString& refusal) {
  using Kind = db::WriteFailure::Kind;
  switch (failure.kind) {
    case Kind::InUse: return archiveProblemMessage({db::FileProblem::InUse, {}}, archive);
    case Kind::Damaged: return archiveProblemMessage({db::FileProblem::Damaged, {}}, archive);
    case Kind::ReadOnly:
      return QStringLiteral("ATTENZIONE !!!. L'archivio %1 è di sola lettura. Nessun dato è stato modificato ...")
          .arg(archive);
    case Kind::Full:
      return QStringLiteral("ATTENZIONE !!!. Il disco dell'archivio %1 è pieno. Nessun dato è stato modificato ...")
          .arg(archive);
    // These kinds say nothing the user could act on about the file, so the form's own sentence is
    // used.
    case Kind::Refused:
    case Kind::None: break;
  }
  return refusal.isEmpty() ? kMsgDataNotSaved : refusal;
}

void reportFailedWrite(MessageService& messages, ProgramLog& log, const QString& form, WriteAction action,
                       db::Database* db, const QString& refusal) {
  // The failure is held in a local so that the message and the log line speak of the same one.
  // Without a database a default failure and an empty path take its place.
  const db::WriteFailure failure = db ? db->takeWriteFailure() : db::WriteFailure{};
  messages.critical(failedWriteMessage(failure, db ? db->path() : QString(), refusal));
  logWriteFailure(log, form,
                  action == WriteAction::Save ? QStringLiteral("registrazione") : QStringLiteral("cancellazione"),
                  failure);
}

void logWriteFailure(ProgramLog& log, const QString& form, const QString& operation, const db::WriteFailure& failure) {
  if (!failure.failed()) return;
  log.append(form, operation, QStringLiteral("%1 (codice %2)").arg(failure.message).arg(failure.code));
}

QString archiveOpenMessage(const db::FileCheck& check, const QString& path) {
  using db::FileProblem;
  // The remaining problems do not tell the cause by themselves, so the file's and the folder's
  // permissions are looked at next.
  const bool ownProblem = check.problem == FileProblem::Empty || check.problem == FileProblem::NotDatabase ||
                          check.problem == FileProblem::Damaged || check.problem == FileProblem::InUse;
  if (ownProblem) return archiveProblemMessage(check, path);
  // SQLite keeps its write-ahead log beside the file: an archive the user
  // may write in a folder they may not is read-only all the same, and it is
  // the folder that has to be opened to them.
  const QFileInfo file(path);
  // QFileInfo also calls a missing file not writable; the test for existence keeps it from being
  // reported as read-only.
  if (file.exists() && !file.isWritable()) return failedWriteMessage({db::WriteFailure::Kind::ReadOnly, 0, {}}, path, {});
  const QString folder = file.absolutePath();
  // Reached when the file itself is writable or absent, so the message can name the folder as the
  // obstacle.
  if (!QFileInfo(folder).isWritable()) return kMsgArchiveFolderReadOnly.arg(path, folder);
  return archiveProblemMessage({FileProblem::Unreadable, {}}, path);
}

void reportUnusableArchive(MessageService& messages, ProgramLog& log, const QString& form,
                           const db::FileCheck& check, const QString& path) {
  messages.critical(archiveOpenMessage(check, path));
  // Several details become one log entry: "a" and "b" are written as "a; b".
  if (!check.details.isEmpty()) log.append(form, QStringLiteral("apertura"), check.details.join(QStringLiteral("; ")));
}

}  // namespace orva
