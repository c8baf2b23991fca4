/*
 * Writes rows through a single INSERT that has one parameter per table column, in table order. The
 * constructor works out once which given value feeds each column; the insert() overloads only wrap
 * their arguments in an accessor and hand over to insertRow(). That makes two passes: the first
 * checks and converts the given values before a statement is taken, the second binds them, along
 * with defaults and fields read from a source row, and then steps. The per-column buffers are
 * members reused from row to row, so one inserter handles one row at a time.
 */
#include "platform/db/RowInserter.h"

#include <sqlite3.h>

#include <cmath>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/StatementCache.h"
#include "platform/db/TableAccess.h"
#include "platform/db/Values.h"

namespace orva::db {

// access_ is assigned last, so an early return leaves the object not valid() with the reason in
// lastError_. source_ turns the caller's order into table order: for a table a, b, c and the names
// {c, a} it becomes {1, -1, 0}, where -1 means the column takes its default.
RowInserter::RowInserter(Database& db, const QString& table, const QStringList& columns)
    : db_(db), columns_(columns) {
  std::shared_ptr<TableAccess> access = DatabaseInternals::tableAccess(db, table);
  if (!access) {
    lastError_ = QStringLiteral("no table %1").arg(table);
    return;
  }
  source_.assign(access->def.columns.size(), -1);
  for (int i = 0; i < columns.size(); ++i) {
    const int col = access->shape.find(columns.at(i));
    if (col < 0) {
      lastError_ = QStringLiteral("no field %1").arg(columns.at(i));
      return;
    }
    // A name given twice overwrites the earlier position, so the later value is the one stored.
    source_[size_t(access->shape.fields[size_t(col)].tableCol)] = i;
  }
  stored_.resize(source_.size());
  scratch_.resize(source_.size());
  access_ = std::move(access);
}

RowInserter::~RowInserter() = default;

int RowInserter::position(const QString& column) const {
  for (int i = 0; i < columns_.size(); ++i)
    if (columns_.at(i).compare(column, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QVariant RowInserter::defaultValue(int position) const {
  if (!access_) return {};
  for (size_t i = 0; i < source_.size(); ++i)
    if (source_[i] == position) return access_->defaults[i];
  return {};
}

namespace row_inserter {

// Whether a value already has the stored form of a column of `type`, so
// that it is bound as it is, with no copy made of it (a batch copies
// thousands of texts).
bool alreadyStored(ColumnType type, const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::UnknownType: return true;
    case QMetaType::QString: return type == ColumnType::Text;
    // NaN and infinities are not bound directly; they go through values::toStored() like a value
    // of another type. A double for a Currency column does too.
    case QMetaType::Double: return type == ColumnType::Double && std::isfinite(*static_cast<const double*>(v.constData()));
    case QMetaType::LongLong:
    case QMetaType::Int: return type == ColumnType::Long || type == ColumnType::Integer;
    case QMetaType::QDate: return type == ColumnType::Date;
    default: return false;
  }
}

}  // namespace row_inserter

bool RowInserter::insert(const QVariantList& values) {
  return insertRow(values.size(), [&values](int i) -> const QVariant& { return values.at(i); }, nullptr, nullptr);
}

bool RowInserter::insert(const QVariantList& lead, const QVariantList& rest) {
  const int split = int(lead.size());
  return insertRow(
      lead.size() + rest.size(),
      [&lead, &rest, split](int i) -> const QVariant& { return i < split ? lead.at(i) : rest.at(i - split); },
      nullptr, nullptr);
}

bool RowInserter::insert(const QVariantList& values, const Recordset& source, const std::vector<int>& fields) {
  // On an inserter that is not valid() the check is skipped, so insertRow() fails with the
  // constructor's message still in place.
  if (access_ && fields.size() != size_t(columns_.size())) {
    lastError_ = QStringLiteral("%1 source fields for %2 columns").arg(fields.size()).arg(columns_.size());
    return false;
  }
  return insertRow(values.size(), [&values](int i) -> const QVariant& { return values.at(i); }, &source, &fields);
}

template <typename At>
bool RowInserter::insertRow(qsizetype count, At at, const Recordset* source, const std::vector<int>* fields) {
  if (!access_) return false;
  if (count != columns_.size()) {
    lastError_ = QStringLiteral("%1 values for %2 columns").arg(count).arg(columns_.size());
    return false;
  }
  if (db_.inTransaction() && db_.transactionFailed()) {
    lastError_ = QStringLiteral("the transaction has failed");
    return false;
  }
  const size_t n = source_.size();
  const auto fromSource = [&](int from) { return fields && (*fields)[size_t(from)] >= 0; };
  direct_.assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    const int from = source_[i];
    // Defaults need no conversion here, and source fields are handled while binding.
    if (from < 0 || fromSource(from)) continue;
    const ColumnType type = access_->def.columns.at(int(i)).type;
    if (row_inserter::alreadyStored(type, at(from))) {
      direct_[i] = 1;
      continue;
    }
    if (!values::toStored(type, at(from), &stored_[i])) {
      lastError_ = QStringLiteral("type mismatch: %1").arg(columns_.at(from));
      return false;
    }
  }
  QString error;
  // Once taken, the statement must be given back on every way out; converting the given values
  // first keeps their failures clear of that.
  sqlite3_stmt* s = access_->insert->take(&error);
  if (!s) {
    lastError_ = error;
    return false;
  }
  for (size_t i = 0; i < n; ++i) {
    const int from = source_[i];
    if (from >= 0 && fromSource(from)) {
      // A field the column takes as it stands is bound straight from the
      // source's row; any other is read and converted as a value would be.
      const int field = (*fields)[size_t(from)];
      const ColumnType type = access_->def.columns.at(int(i)).type;
      if (source->bindFieldConverted(field, s, int(i) + 1, type, scratch_[i])) continue;
      const QVariant v = source->field(field);
      if (row_inserter::alreadyStored(type, v)) {
        stored_[i] = v;
      } else if (!values::toStored(type, v, &stored_[i])) {
        lastError_ = QStringLiteral("type mismatch: %1").arg(columns_.at(from));
        // Parameters bound so far may stay set: the next row binds every one again before its
        // step.
        access_->insert->giveBack(s);
        return false;
      }
      values::bind(s, int(i) + 1, stored_[i], scratch_[i]);
      continue;
    }
    // With source_ {1, -1, 0} and values {7, "x"}, parameter 1 gets "x", parameter 2 the default
    // and parameter 3 gets 7.
    const QVariant& v = from < 0 ? access_->defaults[i] : direct_[i] ? at(from) : stored_[i];
    values::bind(s, int(i) + 1, v, scratch_[i]);
  }
  const int rc = sqlite3_step(s);
  if (rc != SQLITE_DONE) {
    // Read before the reset, which may set another code.
    const int code = sqlite3_extended_errcode(db_.handle());
    lastError_ = QString::fromUtf8(sqlite3_errmsg(db_.handle()));
    sqlite3_reset(s);
    DatabaseInternals::noteWriteFailure(db_, code, lastError_);
    access_->insert->giveBack(s);
    return false;
  }
  access_->insert->giveBack(s);
  DatabaseInternals::statementDone(db_);
  return true;
}

}  // namespace orva::db
