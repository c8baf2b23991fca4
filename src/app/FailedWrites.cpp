#include "app/FailedWrites.h"

#include "app/ArchiveProblem.h"
#include "app/ProgramLog.h"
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
    case Kind::Refused:
    case Kind::None: break;
  }
  return refusal.isEmpty() ? kMsgDataNotSaved : refusal;
}

void reportFailedWrite(MessageService& messages, ProgramLog& log, const QString& form, WriteAction action,
                       db::Database* db, const QString& refusal) {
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

}  // namespace orva
