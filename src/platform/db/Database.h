#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QList>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "platform/db/FileCheck.h"
#include "platform/db/RecordChange.h"
#include "platform/db/Schema.h"
#include "platform/db/WriteFailure.h"

struct sqlite3;

namespace orva::db {

class Database;
class StatementCache;
class StatementPool;
class WriteTurn;
struct TableAccess;
struct QueryShape;

// One user action that writes: everything inside commits together or not at
// all. Nested transactions join the outermost one (savepoints are not
// needed by the program). Destroying an uncommitted transaction rolls back;
// destroying an uncommitted inner one dooms the outermost: its commit() then
// rolls everything back and returns false.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  // Outermost: commits, or rolls back when an inner transaction failed or the
  // store refused the commit; true when the work is in the file.
  // Inner: marks this part done; false when the whole is already doomed.
  // A second call returns the first call's answer.
  bool commit();

 private:
  Database* db_;
  bool outermost_ = false;
  bool done_ = false;
  bool committed_ = false;
};

// Names the record that the rows written while it lives belong to: a
// store writing a document's header or lines, a master record, says which
// record it is, and the rows of `tables` written meanwhile are announced as
// that record's change rather than as many rows of their table. Nothing is
// announced when no row of those tables was written. The change is noted
// with the transaction that writes the rows, so it is told when that one
// commits and never when it rolls back, wherever the record's scope ends.
class ChangedRecord {
 public:
  ChangedRecord(Database& db, RecordChange change, std::initializer_list<const char*> tables);
  ~ChangedRecord();
  ChangedRecord(const ChangedRecord&) = delete;
  ChangedRecord& operator=(const ChangedRecord&) = delete;

 private:
  friend class Database;
  bool covers(const char* table) const;

  Database& db_;
  RecordChange change_;
  QList<QByteArray> tables_;
  ChangedRecord* outer_;
  // The notes it is among: noted with the first row it covers, once per
  // round of notes (a transaction's, or a statement's outside any).
  quint64 notedIn_ = ~quint64(0);
};

// An open SQLite file with the ORVA collation registered, WAL journal, and
// its schema created or upgraded at open. Each Database has its own Qt SQL
// connection, removed when it is destroyed; Recordsets and queries made on it
// must not outlive it.
class Database {
 public:
  // Opens (creating when missing) the file at `path` and brings it up to
  // `schema`. Returns null and fills `error` when the file cannot be opened.
  static std::unique_ptr<Database> open(const QString& path, const Schema& schema,
                                        QString* error = nullptr);
  // Opens an archive that must already be there: the file is checked first
  // (checkDatabaseFile) and nothing is written into one that is missing,
  // empty, of another kind, damaged or held by another program; `problem`
  // tells which.
  static std::unique_ptr<Database> openExisting(const QString& path, const Schema& schema, FileCheck* problem);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const QString& path() const { return path_; }
  const Schema& schema() const { return schema_; }
  QSqlDatabase& connection() { return db_; }
  sqlite3* handle() const;

  // A prepared statement cached by its SQL text; bind values and exec().
  // Every value from a user or a file goes in as a bound parameter. The
  // query is forward-only; finish() it (or read it to the end) before asking
  // for the same SQL again.
  QSqlQuery& prepared(const QString& sql);

  // Runs a statement with bound positional parameters. False on error (the
  // error text is kept in lastError(), never shown to the user), and inside
  // a transaction that has already failed.
  bool exec(const QString& sql, const QVariantList& params = {});
  // The first column of the first row, or an invalid QVariant.
  QVariant scalar(const QString& sql, const QVariantList& params = {});
  QString lastError() const { return lastError_; }
  // Why the last write failed, taken when it failed: the start of the
  // transaction (another program holding the file), a statement of
  // exec(), a Recordset's update() or remove(), the commit. Cleared when an
  // outermost transaction begins (and by an exec() outside any), so it tells
  // about the action under way; None when nothing of it failed.
  const WriteFailure& writeFailure() const { return writeFailure_; }
  // The same, forgotten once taken: a failure is reported once, and a later
  // refusal that wrote nothing is not taken for it.
  WriteFailure takeWriteFailure() { return std::exchange(writeFailure_, {}); }

  // Where what a committed write changed is told: every row written in the
  // file is noted (the record a ChangedRecord names, otherwise its table
  // as many records), and the notes go out when the outermost transaction
  // commits, or right after a statement written outside any; a rolled-back
  // transaction tells nothing. A record or table is told once per
  // commit; a table with more records than are worth telling one by one
  // is told as many. A statement emptying a whole table (`DELETE FROM t`,
  // which SQLite carries out without reporting its rows) is noted as a
  // deletion of its table's rows like any other. Without a sink nothing is
  // noted.
  using ChangeSink = std::function<void(const QList<RecordChange>&)>;
  void setChangeSink(ChangeSink sink);

  bool inTransaction() const { return depth_ > 0; }
  // True when an inner transaction ended without commit: the outermost one
  // will roll back.
  bool transactionFailed() const { return failed_; }

 private:
  friend class Transaction;
  friend class ChangedRecord;
  friend struct DatabaseInternals;
  Database(QString path, Schema schema);
  bool openConnection(QString* error);
  bool begin();
  bool commitTop();
  void rollbackTop();
  bool runNative(const char* sql);
  // SQLite's busy handler: waits for another program's lock until the
  // deadline of the write (a transaction's begin), or writeWait() from the
  // first refusal of a statement of its own.
  static int waitWhileBusy(void* self, int attempts);
  // Keeps the first failure of the action: what follows it only fails
  // because of it.
  void noteWriteFailure(int code, const QString& message);
  // SQLite's hook for every row inserted, updated or deleted.
  static void rowWritten(void* self, int op, const char* database, const char* table, long long rowid);
  // SQLite's authorizer, asked about every step of a statement as it is
  // prepared: it allows all, and keeps the table of the file a statement
  // of exec() deletes from (see noteEmptied).
  static int authorize(void* self, int action, const char* table, const char* column, const char* database,
                       const char* trigger);
  // A row of `table` written: noted for the record being written that
  // covers the table, otherwise for the table.
  void noteRow(const char* table);
  // After a statement of exec(): a deletion that removed rows the update
  // hook never reported (SQLite empties a whole table at once, without the
  // hook) is noted as rows of its table.
  void noteEmptied(const QString& sql, quint64 rowsReportedBefore);
  void noteChange(RecordChange change);
  void noteTable(const char* table);
  bool notedWhole(const char* table) const;
  // A transaction's notes are forgotten when it rolls back.
  void forgetUncommitted();
  // Tells the sink what is committed and not yet told: after an outermost
  // commit, or after a statement outside any transaction.
  void tellCommitted();

  QString path_;
  Schema schema_;
  QString connectionName_;
  QSqlDatabase db_;
  QHash<QString, QSqlQuery*> cache_;
  std::unique_ptr<QSqlQuery> failedQuery_;
  QString lastError_;
  WriteFailure writeFailure_;
  int depth_ = 0;
  bool failed_ = false;

  sqlite3* handle_ = nullptr;
  std::unique_ptr<WriteTurn> turn_;
  std::chrono::steady_clock::time_point busyDeadline_;
  bool beginning_ = false;
  bool firstLook_ = false;  // a begin's first try, which does not wait
  std::unique_ptr<StatementCache> statements_;
  QHash<QString, std::shared_ptr<TableAccess>> tableAccess_;
  QHash<QString, std::shared_ptr<QueryShape>> queryShapes_;
  // Bumped by every rollback: recordsets re-read their position afterwards.
  quint64 rollbacks_ = 0;

  ChangeSink sink_;
  quint64 rowsReported_ = 0;         // rows of the file the update hook reported, ever
  QByteArray* preparedDeletion_ = nullptr;  // while prepared() prepares: the table the SQL deletes from
  QHash<QString, QByteArray> deletesFrom_;  // per SQL text of exec(), the table it deletes from
  ChangedRecord* record_ = nullptr;  // the innermost record being written
  QList<RecordChange> changes_;      // noted and not yet told
  QList<QByteArray> wholeTables_;    // the tables among them noted as many records
  QHash<QString, int> recordsNoted_;  // per table, the records among them noted one by one
  qsizetype uncommittedFrom_ = 0;    // where the open transaction's notes begin
  quint64 noteRound_ = 0;            // bumped whenever the notes are told or some forgotten
};

// What Recordset needs from a Database beyond the public interface.
struct DatabaseInternals {
  static StatementPool* pool(Database& db, const QString& sql);
  static std::shared_ptr<TableAccess> tableAccess(Database& db, const QString& table);
  static std::shared_ptr<QueryShape> queryShape(Database& db, const QString& sql);
  static quint64 rollbacks(const Database& db) { return db.rollbacks_; }
  static void noteWriteFailure(Database& db, int code, const QString& message) { db.noteWriteFailure(code, message); }
  // After a statement of a Recordset or a row inserter: what it wrote
  // outside a transaction is told.
  static void statementDone(Database& db) {
    if (db.depth_ == 0) db.tellCommitted();
  }
};

}  // namespace orva::db
