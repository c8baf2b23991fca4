#include "platform/db/Database.h"

#include <sqlite3.h>

#include <QSqlDriver>
#include <QSet>
#include <QSqlError>

#include "platform/db/Collation.h"
#include "platform/db/QueryShape.h"
#include "platform/db/SchemaUpgrade.h"
#include "platform/db/StatementCache.h"
#include "platform/db/TableAccess.h"
#include "platform/db/WriteTurn.h"

#include <cstring>
#include <thread>

namespace orva::db {

// --- Transaction ---------------------------------------------------------

Transaction::Transaction(Database& db) : db_(&db) {
  if (db.depth_ == 0) {
    outermost_ = true;
    db.uncommittedFrom_ = db.changes_.size();
    db.writeFailure_ = {};
    db.failed_ = !db.begin();
  }
  ++db.depth_;
}

Transaction::~Transaction() {
  if (done_) return;
  --db_->depth_;
  if (outermost_) {
    db_->rollbackTop();
    db_->failed_ = false;
    db_->forgetUncommitted();
  } else {
    db_->failed_ = true;
  }
}

bool Transaction::commit() {
  if (done_) return committed_;
  done_ = true;
  --db_->depth_;
  if (!outermost_) {
    committed_ = !db_->failed_;
    return committed_;
  }
  if (db_->failed_) {
    db_->rollbackTop();
    db_->failed_ = false;
    db_->lastError_ = QStringLiteral("transaction rolled back: a part of it failed");
    db_->forgetUncommitted();
    committed_ = false;
    return false;
  }
  committed_ = db_->commitTop();
  if (committed_) db_->tellCommitted();
  else db_->forgetUncommitted();
  return committed_;
}

// --- ChangedRecord -------------------------------------------------------

ChangedRecord::ChangedRecord(Database& db, RecordChange change, std::initializer_list<const char*> tables)
    : db_(db), change_(std::move(change)), outer_(db.record_) {
  for (const char* table : tables)
    if (table) tables_ << QByteArray(table);
  db.record_ = this;
}

ChangedRecord::~ChangedRecord() {
  db_.record_ = outer_;
  // Rows written outside any transaction are in the file: told now.
  if (db_.depth_ == 0) db_.tellCommitted();
}

bool ChangedRecord::covers(const char* table) const {
  for (const QByteArray& own : tables_)
    if (qstricmp(own.constData(), table) == 0) return true;
  return false;
}

// --- Database ------------------------------------------------------------

Database::Database(QString path, Schema schema) : path_(std::move(path)), schema_(std::move(schema)) {
  // Unique while this object lives; the connection goes away with it.
  connectionName_ = QStringLiteral("orva-db-%1").arg(reinterpret_cast<quintptr>(this), 0, 16);
}

std::unique_ptr<Database> Database::open(const QString& path, const Schema& schema, QString* error) {
  std::unique_ptr<Database> db(new Database(path, schema));
  QString why;
  if (!db->openConnection(&why)) {
    if (error) *error = why;
    return nullptr;
  }
  return db;
}

std::unique_ptr<Database> Database::openExisting(const QString& path, const Schema& schema, FileCheck* problem) {
  *problem = checkDatabaseFile(path);
  if (!problem->ok()) return nullptr;
  QString why;
  std::unique_ptr<Database> db = open(path, schema, &why);
  if (!db) *problem = {why.contains(QLatin1String("locked")) ? FileProblem::InUse : FileProblem::Unreadable, {why}};
  return db;
}

bool Database::openConnection(QString* error) {
  db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
  if (!db_.isValid()) {
    *error = QStringLiteral("the SQLite driver of Qt SQL is not available");
    return false;
  }
  db_.setDatabaseName(path_);
  if (!db_.open()) {
    *error = db_.lastError().text();
    return false;
  }
  const QVariant h = db_.driver()->handle();
  if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0 || !*static_cast<sqlite3* const*>(h.constData())) {
    *error = QStringLiteral("no native SQLite handle");
    return false;
  }
  handle_ = *static_cast<sqlite3* const*>(h.constData());
  // Another program's lock is waited for as long as its saves take (see
  // writeWait()), looking again every millisecond: SQLite's own wait looks
  // less and less often, and a program waiting that way kept missing the
  // moments the archive was free.
  sqlite3_busy_handler(handle_, &Database::waitWhileBusy, this);
  sqlite3_set_authorizer(handle_, &Database::authorize, this);
  turn_ = std::make_unique<WriteTurn>(path_);
  statements_ = std::make_unique<StatementCache>(handle_);
  if (!registerOrvaCollation(handle_) || !registerOrvaContains(handle_) || !registerOrvaMoney(handle_)) {
    *error = QString::fromUtf8(sqlite3_errmsg(handle_));
    return false;
  }
  // The first real read of the file: a file that is no SQLite database
  // fails here.
  char* message = nullptr;
  if (sqlite3_exec(handle_, "PRAGMA journal_mode=WAL", nullptr, nullptr, &message) != SQLITE_OK) {
    *error = QString::fromUtf8(message ? message : sqlite3_errmsg(handle_));
    sqlite3_free(message);
    return false;
  }
  // Up to 32 MB of the file's pages kept in memory (SQLite's default is
  // 2 MB): the rows a search shows come from all over a large archive.
  sqlite3_exec(handle_, "PRAGMA cache_size=-32768", nullptr, nullptr, nullptr);
  return upgradeSchema(handle_, schema_, error);
}

Database::~Database() {
  if (handle_ && depth_ > 0) rollbackTop();
  qDeleteAll(cache_);
  cache_.clear();
  failedQuery_.reset();
  queryShapes_.clear();
  tableAccess_.clear();
  if (statements_) statements_->clear();
  db_.close();
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(connectionName_);
}

sqlite3* Database::handle() const { return handle_; }

QSqlQuery& Database::prepared(const QString& sql) {
  auto it = cache_.constFind(sql);
  if (it != cache_.constEnd()) return **it;
  auto q = std::make_unique<QSqlQuery>(db_);
  q->setForwardOnly(true);
  QByteArray deleted;
  preparedDeletion_ = &deleted;
  const bool prepared = q->prepare(sql);
  preparedDeletion_ = nullptr;
  if (!prepared) {
    // Not kept: the SQL may work later (a table created meanwhile).
    lastError_ = q->lastError().text();
    failedQuery_ = std::move(q);
    return *failedQuery_;
  }
  QSqlQuery* raw = q.release();
  cache_.insert(sql, raw);
  if (!deleted.isEmpty()) deletesFrom_.insert(sql, deleted);
  return *raw;
}

bool Database::exec(const QString& sql, const QVariantList& params) {
  if (depth_ > 0 && failed_) {
    // The transaction is doomed (or never began): the work would be lost, or
    // would stand alone outside it.
    lastError_ = QStringLiteral("the transaction has failed");
    return false;
  }
  // Outside a transaction the statement is an action of its own.
  if (depth_ == 0) writeFailure_ = {};
  QSqlQuery& q = prepared(sql);
  for (int i = 0; i < params.size(); ++i) q.bindValue(i, params.at(i));
  const quint64 reported = rowsReported_;
  const bool ok = q.exec();
  if (ok) noteEmptied(sql, reported);
  if (!ok) {
    lastError_ = q.lastError().text();
    // The code is read now: the next statement resets it.
    const QString said = q.lastError().databaseText();
    noteWriteFailure(sqlite3_extended_errcode(handle_), said.isEmpty() ? lastError_ : said);
  }
  q.finish();
  if (depth_ == 0) tellCommitted();
  return ok;
}

QVariant Database::scalar(const QString& sql, const QVariantList& params) {
  QSqlQuery& q = prepared(sql);
  for (int i = 0; i < params.size(); ++i) q.bindValue(i, params.at(i));
  QVariant v;
  if (!q.exec()) {
    lastError_ = q.lastError().text();
    // A damaged page met by the read fails the action it serves.
    if (const int code = sqlite3_extended_errcode(handle_); writeFailureKind(code) == WriteFailure::Kind::Damaged)
      noteWriteFailure(code, lastError_);
  } else if (q.next()) {
    v = q.value(0);
  }
  q.finish();
  return v;
}

bool Database::runNative(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(handle_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  lastError_ = QString::fromUtf8(message ? message : sqlite3_errmsg(handle_));
  sqlite3_free(message);
  return false;
}

void Database::noteWriteFailure(int code, const QString& message) {
  if (writeFailure_.failed()) return;
  writeFailure_ = writeFailureOf(handle_, code, message);
}

int Database::waitWhileBusy(void* self, int attempts) {
  auto* db = static_cast<Database*>(self);
  if (db->firstLook_) return 0;
  const auto now = std::chrono::steady_clock::now();
  if (attempts == 0 && !db->beginning_) db->busyDeadline_ = now + writeWait();
  if (now >= db->busyDeadline_) return 0;
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return 1;
}

bool Database::begin() {
  // IMMEDIATE takes the write lock now, so the action cannot fail half way
  // because another program wrote first.
  busyDeadline_ = std::chrono::steady_clock::now() + writeWait();
  // A free archive that nobody waits for is taken at once.
  if (!turn_->takenByAnother()) {
    firstLook_ = true;
    const bool begun = runNative("BEGIN IMMEDIATE");
    firstLook_ = false;
    if (begun) return true;
    if ((sqlite3_extended_errcode(handle_) & 0xff) != SQLITE_BUSY) {
      noteWriteFailure(sqlite3_extended_errcode(handle_), lastError_);
      return false;
    }
  }
  // Otherwise the program that asked first writes first: the turn is
  // waited for, then the archive, both within one wait.
  if (!turn_->take(busyDeadline_)) {
    lastError_ = QStringLiteral("database is locked");
    noteWriteFailure(SQLITE_BUSY, lastError_);
    return false;
  }
  beginning_ = true;
  const bool begun = runNative("BEGIN IMMEDIATE");
  beginning_ = false;
  turn_->release();
  if (begun) return true;
  noteWriteFailure(sqlite3_extended_errcode(handle_), lastError_);
  return false;
}

bool Database::commitTop() {
  if (runNative("COMMIT")) return true;
  noteWriteFailure(sqlite3_extended_errcode(handle_), lastError_);
  const QString why = lastError_;
  rollbackTop();
  lastError_ = why;
  return false;
}

void Database::rollbackTop() {
  if (sqlite3_get_autocommit(handle_) == 0) runNative("ROLLBACK");
  ++rollbacks_;
}

// --- What a write changed ------------------------------------------------

void Database::setChangeSink(ChangeSink sink) {
  sink_ = std::move(sink);
  changes_.clear();
  wholeTables_.clear();
  uncommittedFrom_ = 0;
  sqlite3_update_hook(handle_, sink_ ? &Database::rowWritten : nullptr, this);
}

void Database::rowWritten(void* self, int, const char* database, const char* table, long long) {
  auto* db = static_cast<Database*>(self);
  // The connection's own temporary tables are nobody else's.
  if (std::strcmp(database, "main") != 0) return;
  ++db->rowsReported_;
  db->noteRow(table);
}

void Database::noteRow(const char* table) {
  for (ChangedRecord* record = record_; record; record = record->outer_) {
    if (record->covers(table)) {
      if (record->notedIn_ != noteRound_) {
        record->notedIn_ = noteRound_;
        noteChange(record->change_);
      }
      return;
    }
  }
  noteTable(table);
}

int Database::authorize(void* self, int action, const char* table, const char*, const char* database,
                        const char* trigger) {
  auto* db = static_cast<Database*>(self);
  // The statement's own deletion, not one of a trigger it sets off.
  if (action == SQLITE_DELETE && db->preparedDeletion_ && db->preparedDeletion_->isEmpty() && !trigger && table &&
      database && std::strcmp(database, "main") == 0)
    *db->preparedDeletion_ = QByteArray(table);
  return SQLITE_OK;
}

void Database::noteEmptied(const QString& sql, quint64 rowsReportedBefore) {
  // Rows reported by the hook were noted as they went.
  if (!sink_ || rowsReported_ != rowsReportedBefore) return;
  const auto deleted = deletesFrom_.constFind(sql);
  if (deleted == deletesFrom_.cend() || sqlite3_changes(handle_) == 0) return;
  noteRow(deleted->constData());
}

bool Database::notedWhole(const char* table) const {
  for (const QByteArray& noted : wholeTables_)
    if (qstricmp(noted.constData(), table) == 0) return true;
  return false;
}

void Database::noteTable(const char* table) {
  // Called for every row: a table already noted is found without making a
  // string.
  if (notedWhole(table)) return;
  wholeTables_ << QByteArray(table).toLower();
  changes_ << RecordChange{QString::fromUtf8(table).toLower(), {}};
}

void Database::noteChange(RecordChange change) {
  if (!sink_) return;
  const QByteArray table = change.table.toUtf8();
  if (notedWhole(table.constData())) return;
  // A run writing record after record of a table: past what is told one by
  // one, the table is noted as many and the search of the notes stays short.
  int& records = recordsNoted_[change.table];
  if (records >= kRecordsToldOneByOne) {
    noteTable(table.constData());
    return;
  }
  if (changes_.contains(change)) return;
  ++records;
  changes_ << std::move(change);
}

void Database::forgetUncommitted() {
  ++noteRound_;
  if (uncommittedFrom_ >= changes_.size()) return;
  changes_.resize(uncommittedFrom_);
  wholeTables_.clear();
  recordsNoted_.clear();
  for (const RecordChange& change : std::as_const(changes_)) {
    if (change.key.isEmpty()) wholeTables_ << change.table.toUtf8();
    else ++recordsNoted_[change.table];
  }
}

namespace database_changes {

// Each table once as many records when it was written so (or more records
// of it than are worth telling), otherwise each of its records once; in the
// order they were first written.
QList<RecordChange> toldChanges(const QList<RecordChange>& noted) {
  QHash<QString, qsizetype> records;
  QSet<QString> whole;
  for (const RecordChange& change : noted) {
    if (change.key.isEmpty()) whole.insert(change.table);
    else ++records[change.table];
  }
  for (auto it = records.cbegin(); it != records.cend(); ++it)
    if (it.value() > kRecordsToldOneByOne) whole.insert(it.key());
  QList<RecordChange> told;
  QSet<QString> toldWhole;
  for (const RecordChange& change : noted) {
    if (!whole.contains(change.table)) {
      told << change;
    } else if (!toldWhole.contains(change.table)) {
      toldWhole.insert(change.table);
      told << RecordChange{change.table, {}};
    }
  }
  return told;
}

}  // namespace database_changes

void Database::tellCommitted() {
  if (changes_.isEmpty()) return;
  // A listener may write as it reads itself again: its notes start afresh.
  const QList<RecordChange> noted = std::exchange(changes_, {});
  wholeTables_.clear();
  recordsNoted_.clear();
  uncommittedFrom_ = 0;
  ++noteRound_;
  if (sink_) sink_(database_changes::toldChanges(noted));
}

// --- DatabaseInternals ---------------------------------------------------

StatementPool* DatabaseInternals::pool(Database& db, const QString& sql) {
  return db.statements_->pool(sql);
}

std::shared_ptr<TableAccess> DatabaseInternals::tableAccess(Database& db, const QString& table) {
  const QString key = table.toLower();
  auto it = db.tableAccess_.constFind(key);
  if (it != db.tableAccess_.constEnd()) return *it;
  const TableDef* def = db.schema_.table(table);
  if (!def) return nullptr;
  auto access = std::make_shared<TableAccess>(db, *def);
  db.tableAccess_.insert(key, access);
  return access;
}

std::shared_ptr<QueryShape> DatabaseInternals::queryShape(Database& db, const QString& sql) {
  auto it = db.queryShapes_.constFind(sql);
  if (it != db.queryShapes_.constEnd()) return *it;
  std::shared_ptr<QueryShape> shape = buildQueryShape(db, sql);
  // A SQL text that does not prepare is not kept: it may work later.
  if (shape->error.isEmpty()) db.queryShapes_.insert(sql, shape);
  return shape;
}

}  // namespace orva::db
