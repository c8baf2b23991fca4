#include "platform/db/Recordset.h"

#include <sqlite3.h>

#include <QDate>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/QueryShape.h"
#include "platform/db/StatementCache.h"
#include "platform/db/TableAccess.h"
#include "platform/db/Values.h"

namespace orva::db {

namespace recordset_detail {

// Where the recordset stands.
enum class Position {
  Unresolved,  // table mode, just opened: on the first row once asked
  Row,         // on a row
  Outside,     // before the first row (bof) and/or after the last (eof)
  Removed,     // on the place of a row just removed
  NoMatch,     // a seek found nothing
};

enum class EditMode { None, Editing, Adding };

QString fixed(const char* text) { return QString::fromLatin1(text); }

}  // namespace recordset_detail

struct Recordset::Impl {
  using Position = recordset_detail::Position;
  using EditMode = recordset_detail::EditMode;

  Database* db = nullptr;
  bool tableMode = false;
  std::shared_ptr<TableAccess> table;   // the table written to; null when read-only
  std::shared_ptr<QueryShape> query;    // query mode
  const RowShape* shape = nullptr;
  IndexAccess* index = nullptr;         // table mode

  // The statement whose current result row is the current row (while
  // rowLive), positioned for the next move.
  PooledStatement cur;
  // Table mode: the result column of each field in cur when it reads only
  // some columns (a narrow walk); null when it reads them all.
  const std::vector<int>* narrowCols = nullptr;
  // Table mode: the fields read so far, which a walk goes on reading.
  mutable std::vector<uint8_t> touched;
  // A field the narrow walk does not read has been asked for.
  mutable bool walkTooNarrow = false;
  bool exhausted = false;               // cur has returned its last row
  int direction = 1;                    // table mode: +1 ascending, -1 descending
  sqlite3_int64 changesAtOpen = 0;
  quint64 rollbacksAtOpen = 0;
  QVariantList params;                  // query mode

  Position pos = Position::Outside;
  bool bofFlag = true;
  bool eofFlag = true;
  qint64 ordinal = -1;                  // query mode: row number under the cursor
  bool rowLive = false;
  // The current row's rowid; read from the cursor when first needed.
  mutable sqlite3_int64 rowid = 0;
  mutable bool rowidKnown = true;
  sqlite3_int64 currentRowid() const {
    if (!rowidKnown && rowLive && cur) {
      rowid = sqlite3_column_int64(cur.get(), shape->rowidCol);
      rowidKnown = true;
    }
    return rowid;
  }
  mutable std::vector<QVariant> vals;   // decoded fields of the current row; see haveRoom()
  mutable std::vector<uint8_t> have;    // vals[i] is valid
  mutable std::vector<QString> texts;   // text() read straight from the row, per field; empty until then

  EditMode edit = EditMode::None;
  std::vector<QVariant> pending;        // per table column, where dirty
  std::vector<uint8_t> dirty;           // per table column
  QString pendingError;
  std::vector<std::string> scratch;     // UTF-8 of the text being written
  bool noMatch = false;
  QString lastError;
  QVariant none;

  int fieldCount() const { return shape ? int(shape->fields.size()) : 0; }

  mutable FieldLookupCache lookup;
  int fieldPosition(const QString& name) const { return shape ? lookup.find(*shape, name) : -1; }

  sqlite3* handle() const { return db->handle(); }
  sqlite3* handleOfDb = nullptr;  // db's handle, asked once

  void fail(const QString& why) { lastError = why; }
  // A read that met a damaged page: the action it serves fails of damage,
  // not of a row it did not find.
  void failedRead(int rc) {
    fail(QString::fromUtf8(sqlite3_errmsg(handle())));
    noteDamage(rc);
  }
  void noteDamage(int rc) const {
    if (writeFailureKind(rc) == WriteFailure::Kind::Damaged)
      DatabaseInternals::noteWriteFailure(*db, sqlite3_extended_errcode(handle()),
                                          QString::fromUtf8(sqlite3_errmsg(handle())));
  }

  // Finds the first row of a table just opened. A pending addNew() stays.
  void resolve() {
    if (pos == Position::Unresolved) firstRow();
  }

  // --- the current row ---------------------------------------------------

  void clearRow() {
    rowLive = false;
    std::fill(have.begin(), have.end(), 0);
  }

  void takeRow() {
    rowLive = true;
    std::fill(have.begin(), have.end(), 0);
    rowidKnown = shape->rowidCol < 0;
    pos = Position::Row;
    bofFlag = eofFlag = false;
  }

  int resultColOf(int f) const { return narrowCols ? (*narrowCols)[size_t(f)] : shape->fields[size_t(f)].resultCol; }

  // The room for the decoded fields, made when a field is first decoded: a
  // query read through copyRow() or the readers straight from the row never
  // needs it.
  void haveRoom() const {
    if (have.empty() && fieldCount() > 0) {
      vals.resize(size_t(fieldCount()));
      have.assign(size_t(fieldCount()), 0);
    }
  }

  const QVariant& stored(int f) const {
    haveRoom();
    if (have[f]) return vals[f];
    if (!rowLive) return none;
    const FieldInfo& fi = shape->fields[f];
    if (tableMode && !touched[size_t(f)]) {
      touched[size_t(f)] = 1;
      index->walked[size_t(f)] = 1;
    }
    const int col = resultColOf(f);
    if (col < 0) {
      walkTooNarrow = true;
      readWholeRow();
      return have[f] ? vals[f] : none;
    }
    values::readInto(cur.get(), col, fi.type, fi.typed, vals[f]);
    have[f] = 1;
    return vals[f];
  }

  // The result column a field of the current row can be read from as it
  // stands, with no edit over it and nothing decoded yet; -1 otherwise.
  int plainColumn(int f) const {
    if (f < 0 || edit != EditMode::None || pos != Position::Row || !rowLive || (!have.empty() && have[size_t(f)]))
      return -1;
    const int col = resultColOf(f);
    if (col >= 0 && tableMode && !touched[size_t(f)]) {
      touched[size_t(f)] = 1;
      index->walked[size_t(f)] = 1;
    }
    return col;
  }

  // A narrow walk's row asked for a field it does not read: the row's other
  // fields from the table, by its rowid.
  void readWholeRow() const {
    StatementPool* pool = table->byRowid;
    sqlite3_stmt* s = pool->take(nullptr);
    if (!s) return;
    sqlite3_bind_int64(s, 1, currentRowid());
    if (const int rc = sqlite3_step(s); rc != SQLITE_ROW) {
      if (rc != SQLITE_DONE) noteDamage(rc);
    } else {
      for (size_t f = 0; f < have.size(); ++f) {
        if (have[f]) continue;
        const FieldInfo& fi = shape->fields[f];
        vals[f] = values::read(s, fi.resultCol, fi.type, fi.typed);
        have[f] = 1;
      }
    }
    pool->giveBack(s);
  }

  // Table mode, walking forward: whether the cursor should be opened again
  // to read just the fields the walk reads (or, narrow, one more of them).
  bool wantsNarrowerWalk() const {
    if (narrowCols) return walkTooNarrow;
    size_t wanted = 0;
    for (size_t f = 0; f < touched.size(); ++f) wanted += touched[f] ? 1 : 0;
    return wanted + index->keys.size() < touched.size();
  }

  const QVariant& value(int f) const {
    if (f < 0) return none;
    if (edit != EditMode::None) {
      const int tc = shape->fields[f].tableCol;
      if (tc >= 0 && dirty[tc]) return pending[tc];
      if (tc >= 0 && edit == EditMode::Adding) return table->defaults[size_t(tc)];
      if (edit == EditMode::Adding) return none;
    }
    if (pos != Position::Row) return none;
    return stored(f);
  }

  const QVariant& value(const QString& name) const {
    const_cast<Impl*>(this)->resolve();
    return value(fieldPosition(name));
  }

  // --- moving ------------------------------------------------------------

  bool stale() const {
    return sqlite3_total_changes64(handleOfDb) != changesAtOpen ||
           DatabaseInternals::rollbacks(*db) != rollbacksAtOpen;
  }

  void dropEdit() {
    edit = EditMode::None;
    if (!pendingError.isEmpty()) pendingError.clear();
  }

  // Takes a statement from `pool`, lets `bindParams` fill it (it may still
  // read the current row), then makes it the cursor.
  template <typename Bind>
  bool openCursor(StatementPool* pool, int dir, Bind bindParams) {
    QString error;
    sqlite3_stmt* s = pool->take(&error);
    if (!s) {
      fail(error);
      cur.reset();
      clearRow();
      return false;
    }
    PooledStatement next(pool, s);
    bindParams(s);
    cur = std::move(next);
    narrowCols = nullptr;
    walkTooNarrow = false;
    exhausted = false;
    direction = dir;
    handleOfDb = handle();
    changesAtOpen = sqlite3_total_changes64(handleOfDb);
    rollbacksAtOpen = DatabaseInternals::rollbacks(*db);
    return true;
  }

  // Steps the cursor. True on a row (now current).
  // Steps the cursor. True on a row (now current). A cursor that has given
  // its last row stays at the end (SQLite would start it over).
  bool step() {
    if (exhausted) {
      clearRow();
      return false;
    }
    const int rc = sqlite3_step(cur.get());
    if (rc == SQLITE_ROW) {
      takeRow();
      return true;
    }
    if (rc != SQLITE_DONE) failedRead(rc);
    exhausted = true;
    clearRow();
    return false;
  }

  void outside(bool bof, bool eof) {
    pos = Position::Outside;
    bofFlag = bof;
    eofFlag = eof;
    clearRow();
  }

  void bindQueryParams(sqlite3_stmt* s) {
    for (int i = 0; i < params.size(); ++i) {
      values::bind(s, i + 1, params.at(i));
    }
  }

  // Query mode: run the SELECT again and stop on row `n` (0-based).
  void queryGoTo(qint64 n) {
    if (!cur) {
      if (!openCursor(query->pool, 1, [this](sqlite3_stmt* s) { bindQueryParams(s); })) {
        outside(true, true);
        return;
      }
    } else {
      sqlite3_reset(cur.get());
      exhausted = false;
    }
    ordinal = -1;
    while (ordinal < n) {
      if (!step()) {
        outside(ordinal < 0, true);
        return;
      }
      ++ordinal;
    }
  }

  // Binds the current row's position (its key parts, then its rowid) and
  // returns the mask of its Null key parts.
  quint32 positionNulls() const {
    quint32 mask = 0;
    for (size_t i = 0; i < index->keys.size(); ++i) {
      const int f = index->keys[i];
      const bool isNull = have[f] ? !vals[f].isValid()
                                  : (rowLive && sqlite3_column_type(cur.get(), resultColOf(f)) == SQLITE_NULL);
      if (isNull) mask |= 1u << i;
    }
    return mask;
  }

  void bindPosition(sqlite3_stmt* s) const {
    const int n = int(index->keys.size());
    for (int i = 0; i < n; ++i) {
      const int f = index->keys[i];
      if (have[f]) {
        // A copy: the cursor outlives this row's values.
        const QVariant v = vals[f];
        if (v.typeId() == QMetaType::QString) {
          const QByteArray utf8 = v.toString().toUtf8();
          sqlite3_bind_text(s, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        } else {
          values::bind(s, i + 1, v);
        }
      } else if (rowLive) {
        sqlite3_bind_value(s, i + 1, sqlite3_column_value(cur.get(), resultColOf(f)));
      }
    }
    sqlite3_bind_int64(s, n + 1, currentRowid());
  }

  // Table mode: the next row along the index from the current place.
  void tableStep(int dir) {
    const bool fromHere = pos == Position::Row || pos == Position::Removed;
    if (!fromHere) return;
    const bool reusable = cur && direction == dir && !stale();
    const bool narrower = dir > 0 && pos == Position::Row && rowLive && (!reusable || wantsNarrowerWalk());
    if (!reusable || narrower) {
      if (pos == Position::Row && rowLive) {
        // Keep the key parts: the cursor holding them is about to go.
        for (int f : index->keys) stored(f);
      }
      const quint32 nulls = positionNulls();
      const IndexAccess::NarrowWalk* walk = narrower ? &index->afterPositionReading(nulls, touched) : nullptr;
      StatementPool* pool = walk ? walk->pool : dir > 0 ? index->afterPosition(nulls) : index->beforePosition(nulls);
      if (!openCursor(pool, dir, [this](sqlite3_stmt* s) { bindPosition(s); })) {
        outside(dir < 0, dir > 0);
        return;
      }
      if (walk) narrowCols = &walk->resultOf;
    }
    if (!step()) outside(dir < 0, dir > 0);
  }

  void moveFirst() {
    dropEdit();
    firstRow();
  }

  void firstRow() {
    noMatch = false;
    if (!shape) return outside(true, true);
    if (tableMode) {
      // A walk reads from its first row the fields earlier walks of this
      // index read (a field beyond them is read from the row and widens
      // the walk).
      const bool narrow = std::find(index->walked.begin(), index->walked.end(), 1) != index->walked.end();
      const IndexAccess::NarrowWalk* walk = narrow ? &index->firstReading(index->walked) : nullptr;
      if (!openCursor(walk ? walk->pool : index->first, 1, [](sqlite3_stmt*) {})) return outside(true, true);
      if (walk) narrowCols = &walk->resultOf;
      if (!step()) outside(true, true);
      return;
    }
    queryGoTo(0);
  }

  void moveLast() {
    dropEdit();
    noMatch = false;
    if (!shape) return outside(true, true);
    if (tableMode) {
      if (!openCursor(index->last, -1, [](sqlite3_stmt*) {})) return outside(true, true);
      if (!step()) outside(true, true);
      return;
    }
    // Count the rows, then stop on the last one.
    queryGoTo(0);
    if (pos != Position::Row) return;
    qint64 n = 1;
    while (step()) ++n;
    queryGoTo(n - 1);
  }

  void moveNext() {
    resolve();
    dropEdit();
    switch (pos) {
      case Position::Outside:
        if (bofFlag && !eofFlag) moveFirst();
        return;
      case Position::NoMatch:
      case Position::Unresolved:
        return;
      case Position::Row:
      case Position::Removed:
        break;
    }
    if (tableMode) return tableStep(1);
    if (!step()) return outside(false, true);
    ++ordinal;
  }

  void movePrevious() {
    resolve();
    dropEdit();
    switch (pos) {
      case Position::Outside:
        if (eofFlag && !bofFlag) moveLast();
        return;
      case Position::NoMatch:
      case Position::Unresolved:
        return;
      case Position::Row:
      case Position::Removed:
        break;
    }
    if (tableMode) return tableStep(-1);
    if (ordinal <= 0) return outside(true, false);
    queryGoTo(ordinal - 1);
  }

  bool seek(const QVariantList& key) {
    dropEdit();
    noMatch = true;
    const auto noRow = [this] {
      cur.reset();
      pos = Position::NoMatch;
      bofFlag = false;
      eofFlag = true;
      clearRow();
      return false;
    };
    if (!tableMode || !index || index->keys.empty()) {
      fail(recordset_detail::fixed("seek needs a table opened with an index"));
      return noRow();
    }
    const int k = std::min<int>(int(key.size()), int(index->keys.size()));
    if (k == 0) return noRow();
    // The key as the columns store it; kept alive while the cursor runs.
    QVariantList parts;
    parts.reserve(k);
    for (int i = 0; i < k; ++i) {
      const FieldInfo& fi = shape->fields[index->keys[size_t(i)]];
      QVariant v;
      if (!values::toStored(fi.type, key.at(i), &v)) v = key.at(i);
      if (!v.isValid()) return noRow();  // nothing equals Null
      parts.append(v);
    }
    params = parts;
    if (!openCursor(index->seek[size_t(k - 1)], 1, [this, k](sqlite3_stmt* s) {
          for (int i = 0; i < k; ++i) values::bind(s, i + 1, params.at(i));
        }))
      return noRow();
    if (!step()) return noRow();
    if (sqlite3_column_int(cur.get(), int(shape->fields.size()) + 1) == 0) return noRow();
    noMatch = false;
    return true;
  }

  // --- writing -----------------------------------------------------------

  bool writable() {
    if (!table || shape->rowidCol < 0) {
      fail(recordset_detail::fixed("these rows cannot be updated"));
      return false;
    }
    return true;
  }

  // A write inside a transaction already doomed (or never begun) would be
  // lost or, worse, stand alone: refuse it.
  bool transactionUsable() {
    if (db->inTransaction() && db->transactionFailed()) {
      fail(recordset_detail::fixed("the transaction has failed"));
      return false;
    }
    return true;
  }

  void startEdit(EditMode mode) {
    dropEdit();
    edit = mode;
    // Fields not set keep no value here: an insert takes the defaults for them.
    pending.resize(table->defaults.size());
    dirty.assign(table->defaults.size(), 0);
  }

  void setField(const QString& name, const QVariant& v) {
    if (edit == EditMode::None) {
      fail(QStringLiteral("setField(%1) without addNew or edit").arg(name));
      return;
    }
    const int f = fieldPosition(name);
    const int tc = f < 0 ? -1 : shape->fields[f].tableCol;
    if (tc < 0) {
      pendingError = f < 0 ? QStringLiteral("no field %1").arg(name) : QStringLiteral("field %1 cannot be written").arg(name);
      return;
    }
    if (!values::toStored(shape->fields[size_t(f)].type, v, &pending[tc])) {
      pending[tc] = QVariant();
      pendingError = QStringLiteral("type mismatch: %1").arg(name);
      return;
    }
    dirty[tc] = 1;
  }

  template <typename Bind>
  bool runWrite(StatementPool* pool, Bind bindAll) {
    QString error;
    sqlite3_stmt* s = pool->take(&error);
    if (!s) {
      fail(error);
      return false;
    }
    bindAll(s);
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) {
      // sqlite3_step() reports the error code; the message needs the reset.
      sqlite3_reset(s);
      fail(QString::fromUtf8(sqlite3_errmsg(handle())));
      DatabaseInternals::noteWriteFailure(*db, sqlite3_extended_errcode(handle()), lastError);
      pool->giveBack(s);
      return false;
    }
    pool->giveBack(s);
    DatabaseInternals::statementDone(*db);
    return true;
  }

  bool update() {
    if (edit == EditMode::None) {
      fail(recordset_detail::fixed("update without addNew or edit"));
      return false;
    }
    if (!pendingError.isEmpty()) {
      fail(pendingError);
      DatabaseInternals::noteWriteFailure(*db, SQLITE_MISMATCH, pendingError);
      return false;
    }
    if (!transactionUsable()) return false;
    haveRoom();
    const int nf = fieldCount();
    scratch.resize(pending.size() + 1);
    if (edit == EditMode::Adding) {
      const int n = int(pending.size());
      if (!runWrite(table->insert, [&](sqlite3_stmt* s) {
            for (int i = 0; i < n; ++i) {
              const QVariant& v = dirty[size_t(i)] ? pending[size_t(i)] : table->defaults[size_t(i)];
              values::bind(s, i + 1, v, scratch[size_t(i)]);
            }
          }))
        return false;
      rowid = sqlite3_last_insert_rowid(handle());
      rowidKnown = true;
      if (tableMode) {
        // Fields are the table's columns in order: the new values become
        // the row as they are.
        vals.swap(pending);
        for (int f = 0; f < nf; ++f)
          if (!dirty[size_t(f)]) vals[size_t(f)] = table->defaults[size_t(f)];
      } else {
        for (int f = 0; f < nf; ++f) {
          const int tc = shape->fields[size_t(f)].tableCol;
          vals[size_t(f)] = tc < 0 ? QVariant() : dirty[size_t(tc)] ? pending[size_t(tc)] : table->defaults[size_t(tc)];
        }
      }
      std::fill(have.begin(), have.end(), 1);
      // The new row is current. A table cursor would walk on from the old
      // place: drop it, the next move starts from the new row.
      rowLive = false;
      if (tableMode) cur.reset();
      pos = Position::Row;
      bofFlag = eofFlag = false;
      noMatch = false;
      edit = EditMode::None;
      return true;
    }
    if (pos != Position::Row) {
      fail(recordset_detail::fixed("no current row"));
      return false;
    }
    bool any = false;
    for (uint8_t x : dirty) any = any || x;
    if (any) {
      const int n = int(dirty.size());
      int changed = 0;
      if (!runWrite(table->update(dirty), [&](sqlite3_stmt* s) {
            int p = 0;
            for (int i = 0; i < n; ++i)
              if (dirty[size_t(i)]) {
                values::bind(s, p + 1, pending[size_t(i)], scratch[size_t(p)]);
                ++p;
              }
            sqlite3_bind_int64(s, p + 1, currentRowid());
          }))
        return false;
      changed = sqlite3_changes(handle());
      if (changed == 0) {
        fail(recordset_detail::fixed("the row no longer exists"));
        DatabaseInternals::noteWriteFailure(*db, 0, lastError);
        return false;
      }
      for (int f = 0; f < nf; ++f) {
        const int tc = shape->fields[size_t(f)].tableCol;
        if (tc >= 0 && dirty[size_t(tc)]) {
          vals[size_t(f)] = pending[size_t(tc)];
          have[size_t(f)] = 1;
        }
      }
    }
    edit = EditMode::None;
    return true;
  }

  bool remove() {
    resolve();
    dropEdit();
    if (!writable()) return false;
    if (pos != Position::Row) {
      fail(recordset_detail::fixed("no current row"));
      return false;
    }
    if (!transactionUsable()) return false;
    if (tableMode && rowLive)
      for (int f : index->keys) stored(f);
    const sqlite3_int64 removed = currentRowid();
    if (!runWrite(table->remove, [&](sqlite3_stmt* s) { sqlite3_bind_int64(s, 1, removed); })) return false;
    pos = Position::Removed;
    return true;
  }

  int recordCount() {
    if (!shape) return 0;
    StatementPool* pool = tableMode ? table->count : query->count;
    QString error;
    sqlite3_stmt* s = pool->take(&error);
    if (!s) {
      fail(error);
      return 0;
    }
    if (!tableMode) bindQueryParams(s);
    int n = 0;
    if (const int rc = sqlite3_step(s); rc == SQLITE_ROW) n = sqlite3_column_int(s, 0);
    else failedRead(rc);
    pool->giveBack(s);
    return n;
  }

  // The room for a row's fields: a table's walk makes it at once, a query
  // when it first decodes a field, text() its own when first asked (most
  // queries read a few fields of one row, or copy it whole).
  void sizeRow() {
    if (!tableMode) return;
    haveRoom();
    touched.assign(size_t(fieldCount()), 0);
  }
};

// --- Recordset -------------------------------------------------------------

Recordset::Recordset(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;

Recordset Recordset::table(Database& db, const QString& table, const QString& indexName) {
  auto d = std::make_unique<Impl>();
  d->db = &db;
  d->tableMode = true;
  d->table = DatabaseInternals::tableAccess(db, table);
  if (!d->table) {
    d->fail(QStringLiteral("no table %1 in the schema").arg(table));
    return Recordset(std::move(d));
  }
  d->index = d->table->index(indexName);
  if (!d->index) {
    d->fail(QStringLiteral("no index %1 on table %2").arg(indexName, table));
    d->table.reset();
    return Recordset(std::move(d));
  }
  d->shape = &d->table->shape;
  d->sizeRow();
  d->pos = Impl::Position::Unresolved;
  return Recordset(std::move(d));
}

Recordset Recordset::query(Database& db, const QString& sql, const QVariantList& params) {
  auto d = std::make_unique<Impl>();
  d->db = &db;
  d->query = DatabaseInternals::queryShape(db, sql);
  if (!d->query->error.isEmpty()) {
    d->fail(d->query->error);
    d->query.reset();
    return Recordset(std::move(d));
  }
  d->table = d->query->table;
  d->shape = &d->query->shape;
  d->params = params;
  d->sizeRow();
  d->queryGoTo(0);
  return Recordset(std::move(d));
}

bool Recordset::seek(const QVariantList& key) { return d->seek(key); }
bool Recordset::noMatch() const { return d->noMatch; }

bool Recordset::eof() const {
  d->resolve();
  return d->pos == Impl::Position::Row || d->pos == Impl::Position::Removed ? false : d->eofFlag;
}

bool Recordset::bof() const {
  d->resolve();
  return d->pos == Impl::Position::Row || d->pos == Impl::Position::Removed ? false : d->bofFlag;
}

void Recordset::moveFirst() { d->moveFirst(); }
void Recordset::moveNext() { d->moveNext(); }
void Recordset::movePrevious() { d->movePrevious(); }
void Recordset::moveLast() { d->moveLast(); }
int Recordset::recordCount() const { return d->recordCount(); }

QVariant Recordset::field(const QString& name) const { return d->value(name); }

QVariant Recordset::field(int i) const {
  d->resolve();
  return i >= 0 && i < d->fieldCount() ? d->value(i) : QVariant();
}

RowCopy Recordset::copyRow() const {
  d->resolve();
  RowCopy out;
  const int n = d->fieldCount();
  out.cells_.resize(size_t(n));
  if (d->shape) out.bytes_.reserve(d->shape->copiedBytes);
  sqlite3_stmt* s = d->cur.get();
  for (int i = 0; i < n; ++i) {
    RowCopy::Cell& c = out.cells_[size_t(i)];
    const int col = d->plainColumn(i);
    if (col < 0) {
      // Set, already read, or outside the narrow walk's columns: as it stands.
      c.kind = RowCopy::Kind::Held;
      c.span.at = quint32(out.held_.size());
      out.held_.push_back(d->value(i));
      continue;
    }
    const FieldInfo& fi = d->shape->fields[size_t(i)];
    c.type = fi.type;
    c.typed = fi.typed;
    switch (sqlite3_column_type(s, col)) {
      case SQLITE_NULL: c.kind = RowCopy::Kind::Null; break;
      case SQLITE_INTEGER:
        c.kind = RowCopy::Kind::Whole;
        c.whole = sqlite3_column_int64(s, col);
        break;
      case SQLITE_FLOAT:
        c.kind = RowCopy::Kind::Real;
        c.real = sqlite3_column_double(s, col);
        break;
      case SQLITE_TEXT: {
        c.kind = RowCopy::Kind::Text;
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
        c.span.length = quint32(sqlite3_column_bytes(s, col));
        c.span.at = quint32(out.bytes_.size());
        out.bytes_.append(p, c.span.length);
        break;
      }
      default: {
        c.kind = RowCopy::Kind::Blob;
        const auto* p = static_cast<const char*>(sqlite3_column_blob(s, col));
        c.span.length = quint32(sqlite3_column_bytes(s, col));
        c.span.at = quint32(out.bytes_.size());
        if (c.span.length) out.bytes_.append(p, c.span.length);
        break;
      }
    }
  }
  if (d->shape) d->shape->copiedBytes = out.bytes_.size();
  return out;
}

bool Recordset::bindFieldConverted(int i, sqlite3_stmt* to, int index, ColumnType toType, std::string& scratch) const {
  d->resolve();
  if (i < 0 || i >= d->fieldCount()) return false;
  const int col = d->plainColumn(i);
  if (col < 0) return false;
  const FieldInfo& fi = d->shape->fields[size_t(i)];
  return values::bindConverted(to, index, d->cur.get(), col, fi.type, fi.typed, toType, scratch);
}

bool Recordset::isNull(const QString& name) const {
  // The readers by name find the field's place and read it as the readers
  // by place do.
  return isNull(fieldIndex(name));
}

QString Recordset::text(const QString& name) const { return text(fieldIndex(name)); }
int64_t Recordset::number(const QString& name) const { return number(fieldIndex(name)); }
Currency Recordset::money(const QString& name) const { return money(fieldIndex(name)); }
QDate Recordset::date(const QString& name) const { return date(fieldIndex(name)); }

int Recordset::fieldIndex(const QString& name) const {
  d->resolve();
  return d->fieldPosition(name);
}

bool Recordset::isNull(int i) const {
  d->resolve();
  const int f = i < d->fieldCount() ? i : -1;
  if (const int col = d->plainColumn(f); col >= 0) return sqlite3_column_type(d->cur.get(), col) == SQLITE_NULL;
  const QVariant& v = d->value(f);
  return !v.isValid() || v.isNull();
}

QString Recordset::text(int i) const {
  // A text read straight from the row into the field's own buffer; the
  // same text as the row before hands on the one already made (a walk
  // meets the same book, side or year row after row).
  d->resolve();
  const int f = i < d->fieldCount() ? i : -1;
  if (const int col = d->plainColumn(f); col >= 0 && sqlite3_column_type(d->cur.get(), col) == SQLITE_TEXT) {
    const FieldInfo& fi = d->shape->fields[size_t(f)];
    if (!(fi.typed && fi.type == ColumnType::Date)) {
      const auto* p = sqlite3_column_text(d->cur.get(), col);
      const int n = sqlite3_column_bytes(d->cur.get(), col);
      if (d->texts.empty()) d->texts.resize(size_t(d->fieldCount()));
      QString& held = d->texts[size_t(f)];
      // A text a caller still shares cannot be refilled: hand it on again
      // when it is the same, rather than making a new one.
      if (!held.isDetached() && values::sameAscii(held, p, n)) return held;
      if (!values::refillAscii(held, p, n)) held = QString::fromUtf8(reinterpret_cast<const char*>(p), n);
      return held;
    }
  }
  const QVariant& v = d->value(f);
  if (v.typeId() == QMetaType::QString) return *static_cast<const QString*>(v.constData());
  if (!v.isValid()) return {};
  if (v.typeId() == QMetaType::QDate) return v.toDate().toString(Qt::ISODate);
  return v.toString();
}

int64_t Recordset::number(int i) const {
  d->resolve();
  const int f = i < d->fieldCount() ? i : -1;
  if (const int col = d->plainColumn(f); col >= 0) {
    // A whole number read straight from the row, where its field would not
    // make it a truth value or a decimal first.
    const FieldInfo& fi = d->shape->fields[size_t(f)];
    const bool whole = !fi.typed || fi.type == ColumnType::Integer || fi.type == ColumnType::Long ||
                       fi.type == ColumnType::Text;
    const int type = sqlite3_column_type(d->cur.get(), col);
    if (type == SQLITE_NULL) return 0;
    if (whole && type == SQLITE_INTEGER) return sqlite3_column_int64(d->cur.get(), col);
  }
  const QVariant& v = d->value(f);
  switch (v.typeId()) {
    case QMetaType::LongLong: return v.toLongLong();
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    case QMetaType::UnknownType: return 0;
    default: break;
  }
  QVariant n;
  return values::toStored(ColumnType::Long, v, &n) ? n.toLongLong() : 0;
}

Currency Recordset::money(int i) const {
  d->resolve();
  const int f = i < d->fieldCount() ? i : -1;
  if (const int col = d->plainColumn(f); col >= 0) {
    // A decimal read straight from the row, where its field would not make
    // it a text first.
    const FieldInfo& fi = d->shape->fields[size_t(f)];
    const int type = sqlite3_column_type(d->cur.get(), col);
    if (type == SQLITE_NULL) return {};
    if (type == SQLITE_FLOAT && !(fi.typed && fi.type == ColumnType::Text))
      return Currency::fromDouble(sqlite3_column_double(d->cur.get(), col));
  }
  return Currency::fromVariant(d->value(f));
}

QDate Recordset::date(int i) const {
  d->resolve();
  const int f = i < d->fieldCount() ? i : -1;
  if (const int col = d->plainColumn(f); col >= 0) {
    // A date stored as "YYYY-MM-DD" read straight from the row.
    const int type = sqlite3_column_type(d->cur.get(), col);
    if (type == SQLITE_NULL) return {};
    if (type == SQLITE_TEXT) {
      const QDate day = values::isoDateOf(reinterpret_cast<const char*>(sqlite3_column_text(d->cur.get(), col)),
                                          sqlite3_column_bytes(d->cur.get(), col));
      if (day.isValid()) return day;
    }
  }
  const QVariant& v = d->value(f);
  if (v.typeId() == QMetaType::QDate) return v.toDate();
  if (v.typeId() == QMetaType::QString) return QDate::fromString(v.toString().trimmed(), Qt::ISODate);
  return {};
}

double Recordset::real(const QString& name) const {
  // A decimal read straight from the row: walks read numbers by the
  // thousand.
  d->resolve();
  const int f = d->fieldPosition(name);
  if (const int col = d->plainColumn(f); col >= 0) {
    const FieldInfo& fi = d->shape->fields[size_t(f)];
    // A decimal column holds numbers or Null, which reads as 0.
    if (fi.typed && (fi.type == ColumnType::Double || fi.type == ColumnType::Currency))
      return sqlite3_column_double(d->cur.get(), col);
    if (sqlite3_column_type(d->cur.get(), col) == SQLITE_FLOAT) return sqlite3_column_double(d->cur.get(), col);
  }
  const QVariant& v = d->value(f);
  if (v.typeId() == QMetaType::Double) return v.toDouble();
  bool ok = false;
  const double r = v.toDouble(&ok);
  return ok ? r : 0.0;
}

Decimal Recordset::decimal(const QString& name) const { return Decimal::fromDouble(real(name)); }

int Recordset::fieldCount() const { return d->fieldCount(); }
QString Recordset::fieldName(int i) const {
  return i >= 0 && i < d->fieldCount() ? d->shape->fields[size_t(i)].name : QString();
}
std::shared_ptr<const QHash<QString, int>> Recordset::fieldPlacesByLowerName() const {
  if (!d->shape) return {};
  // Shares the owner of the shape, so the table outlives the recordset.
  if (d->query) return {d->query, &d->shape->byLowerName};
  if (d->table) return {d->table, &d->shape->byLowerName};
  return {};
}
bool Recordset::hasField(const QString& name) const { return d->fieldPosition(name) >= 0; }
bool Recordset::isUpdatable() const { return d->table && d->shape && d->shape->rowidCol >= 0; }

void Recordset::addNew() {
  // No need to find the first row: the new one will be current.
  if (!d->writable()) return;
  d->startEdit(Impl::EditMode::Adding);
}

void Recordset::edit() {
  d->resolve();
  if (!d->writable()) return;
  if (d->pos != Impl::Position::Row) {
    d->dropEdit();
    d->fail(recordset_detail::fixed("no current row"));
    return;
  }
  d->startEdit(Impl::EditMode::Editing);
}

void Recordset::setField(const QString& name, const QVariant& value) { d->setField(name, value); }

void Recordset::setExactField(const QString& name, const Decimal& value) {
  const int f = d->fieldPosition(name);
  const bool currency = f >= 0 && d->shape->fields[size_t(f)].type == ColumnType::Currency;
  // Beyond an amount's range the double goes in, and the column refuses it.
  if (currency && value.fitsCurrency()) setField(name, value.toCurrency());
  else setField(name, QVariant(value.toDouble()));
}
bool Recordset::update() { return d->update(); }
void Recordset::cancelUpdate() { d->dropEdit(); }
bool Recordset::remove() { return d->remove(); }
QString Recordset::lastError() const { return d->lastError; }

std::optional<Recordset> firstRowOf(Database& db, const QString& sql, const QVariantList& params) {
  auto rs = Recordset::query(db, sql, params);
  if (rs.eof()) return std::nullopt;
  return rs;
}

}  // namespace orva::db
