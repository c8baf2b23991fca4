#pragma once

#include <QString>

#include "platform/forms/Form.h"
#include "app/SharedMessages.h"

namespace orva {

class MessageService;
class ProgramLog;
namespace db {
class Database;
struct FileCheck;
struct WriteFailure;
}  // namespace db

// A write that did not reach the archive, said the same way by every form.

// What the user is told: the archive in use by another program (to be
// tried again), read-only, damaged or on a full disk, each with its path;
// for any other refusal of the store, or none, the form's own `refusal`
// (the program's kMsgDataNotSaved when the form has none).
QString failedWriteMessage(const db::WriteFailure& failure, const QString& archive, const QString& refusal);

// Appends the database's reason for `failure` to `log`, with the form and
// the operation; nothing when nothing failed.
void logWriteFailure(ProgramLog& log, const QString& form, const QString& operation, const db::WriteFailure& failure);

// Shows that message (critical) and, when the database gave a reason,
// appends it to `log` with the form and the operation.
void reportFailedWrite(MessageService& messages, ProgramLog& log, const QString& form, WriteAction action,
                       db::Database* db, const QString& refusal);

// An archive at `path` that could not be opened, `check` saying why.

// What the user is told: the archive's own problem (empty, another kind of
// file, damaged, in use) as archiveProblemMessage says it; otherwise that it
// is read-only when the file cannot be written, or, naming the folder, that
// the folder SQLite must write beside it cannot (a read-only mount, a closed
// folder); otherwise that it cannot be opened.
QString archiveOpenMessage(const db::FileCheck& check, const QString& path);

// Shows that message (critical) and appends what the database said, if it
// said anything, to `log` with the form and the operation "apertura".
void reportUnusableArchive(MessageService& messages, ProgramLog& log, const QString& form,
                           const db::FileCheck& check, const QString& path);

}  // namespace orva
