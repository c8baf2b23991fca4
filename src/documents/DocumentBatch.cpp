/*
 * Adds new documents through two prepared inserts whose columns are the key first, then the fields
 * the caller named. The constructor fixes that order and records where each name lands; the add
 * methods then fill rows to match it, the key through putKey and the rest by name or by position.
 * Rows are kept as members and refilled from call to call, so one batch cannot serve two threads
 * at once. A failure returns false and sets lastError, which a later success does not clear.
 */
#include "documents/DocumentBatch.h"

#include "platform/db/RowInserter.h"

namespace orva::documents {

// The order here must stay the one putKey fills: company, year, number, the series where the table
// has one, and for a line its number last. A change to one without the other would put values in
// the wrong columns.
QStringList DocumentBatch::keyColumns(bool line) const {
  QStringList keys;
  if (line) {
    keys << QString::fromLatin1(t_.lineCompany) << QString::fromLatin1(t_.lineYear)
         << QString::fromLatin1(t_.lineNumber);
    if (t_.lineSeries) keys << QString::fromLatin1(t_.lineSeries);
    keys << QString::fromLatin1(t_.lineNo);
  } else {
    keys << QString::fromLatin1(t_.company) << QString::fromLatin1(t_.year) << QString::fromLatin1(t_.number);
    if (t_.series) keys << QString::fromLatin1(t_.series);
  }
  return keys;
}

DocumentBatch::DocumentBatch(db::Database& data, const DocumentTables& tables, const QStringList& headerFields,
                             const QStringList& lineFields)
    : t_(tables), headerFields_(headerFields), lineFields_(lineFields) {
  const QStringList headerKeys = keyColumns(false);
  const QStringList lineKeys = keyColumns(true);
  headers_ = std::make_unique<db::RowInserter>(data, QString::fromLatin1(t_.header), headerKeys + headerFields);
  lines_ = std::make_unique<db::RowInserter>(data, QString::fromLatin1(t_.lines), lineKeys + lineFields);
  // Positions count from the start of the whole row: with a four-column header key, the first
  // named field is at 4.
  for (int i = 0; i < headerFields.size(); ++i)
    headerPosition_.insert(FieldValues::foldedName(headerFields.at(i)), headerKeys.size() + i);
  // Read once for every column, so that adding a row by name starts from a copy of this list.
  for (int i = 0; i < headerKeys.size() + headerFields.size(); ++i) headerDefaults_ << headers_->defaultValue(i);
  for (int i = 0; i < lineFields.size(); ++i)
    linePosition_.insert(FieldValues::foldedName(lineFields.at(i)), lineKeys.size() + i);
  for (int i = 0; i < lineKeys.size() + lineFields.size(); ++i) lineDefaults_ << lines_->defaultValue(i);
  lineKey_.resize(lineKeys.size());
  lineRow_.resize(lineKeys.size() + lineFields.size());
  // When both inserts are invalid, the message of the lines is the one that stays.
  if (!headers_->valid()) lastError_ = headers_->lastError();
  if (!lines_->valid()) lastError_ = lines_->lastError();
}

DocumentBatch::~DocumentBatch() = default;

bool DocumentBatch::valid() const { return headers_->valid() && lines_->valid(); }

// Returns the index after the key, which for a line is the slot of its number. The row must
// already be long enough, as indexing does not grow a list.
int DocumentBatch::putKey(QVariantList& row, const DocumentKey& key, bool line) const {
  // Whole numbers as the key columns store them, bound without a conversion.
  int i = 0;
  row[i++] = qlonglong(key.company);
  row[i++] = qlonglong(key.year);
  row[i++] = qlonglong(key.number);
  if (line ? t_.lineSeries != nullptr : t_.series != nullptr) row[i++] = line ? t_.lineSeriesOf(key) : key.series;
  return i;
}

// An unknown name fails the row instead of being dropped; values placed before it stay in `row`,
// which the callers then do not insert.
bool DocumentBatch::placeValues(QVariantList& row, const QHash<QString, int>& positions, const FieldValues& values,
                                const char* what) {
  for (const auto& [name, value] : values.entries()) {
    const auto at = positions.constFind(FieldValues::foldedName(name));
    if (at == positions.constEnd()) {
      lastError_ = QStringLiteral("%1 field %2 not named for the batch").arg(QLatin1String(what), name);
      return false;
    }
    row[*at] = value;
  }
  return true;
}

bool DocumentBatch::addHeader(const DocumentKey& key, const FieldValues& values) {
  // Starting again from the defaults keeps a field set for the previous header from passing into
  // one that does not set it.
  headerRow_ = headerDefaults_;
  putKey(headerRow_, key, false);
  if (!placeValues(headerRow_, headerPosition_, values, "header")) return false;
  if (headers_->insert(headerRow_)) return true;
  lastError_ = headers_->lastError();
  return false;
}

// Counts among the named fields alone, as the lists given to addLine do, while linePosition_
// counts the key columns too. It scans the list, so a run does best to ask once per field before
// its lines.
int DocumentBatch::lineField(const QString& name) const {
  for (int i = 0; i < lineFields_.size(); ++i)
    if (lineFields_.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

bool DocumentBatch::addLine(const DocumentKey& key, int lineNo, const QVariantList& values) {
  // Values are matched by position alone, so a list of another length cannot be assigned to the
  // columns.
  if (values.size() != lineFields_.size()) {
    lastError_ = QStringLiteral("%1 values for %2 line fields").arg(values.size()).arg(lineFields_.size());
    return false;
  }
  // The values go in as the caller holds them, after the key: a run refills
  // one list for each of its many lines.
  lineKey_[putKey(lineKey_, key, true)] = qlonglong(lineNo);
  if (lines_->insert(lineKey_, values)) return true;
  lastError_ = lines_->lastError();
  return false;
}

bool DocumentBatch::addLine(const DocumentKey& key, int lineNo, const QVariantList& values,
                            const db::Recordset& source, const std::vector<int>& fields) {
  if (values.size() != lineFields_.size() || fields.size() != size_t(lineFields_.size())) {
    lastError_ = QStringLiteral("%1 values and %2 source fields for %3 line fields")
                     .arg(values.size())
                     .arg(fields.size())
                     .arg(lineFields_.size());
    return false;
  }
  int i = putKey(lineRow_, key, true);
  lineRow_[i++] = qlonglong(lineNo);
  // One entry per column: -1 for the key and line number, which come from lineRow_, then one for
  // each field. With a five-column key and fields {-1, 3} the list is six times -1, then 3.
  lineSource_.assign(size_t(i), -1);
  for (qsizetype k = 0; k < values.size(); ++k) {
    const int field = fields[size_t(k)];
    if (field < 0) lineRow_[i + k] = values.at(k);  // a field from the source is read from it alone
    lineSource_.push_back(field);
  }
  if (lines_->insert(lineRow_, source, lineSource_)) return true;
  lastError_ = lines_->lastError();
  return false;
}

bool DocumentBatch::addLine(const DocumentKey& key, int lineNo, const FieldValues& values) {
  // A fresh copy of the defaults, so unnamed fields do not keep an earlier line's values; the copy
  // for each line makes this the costlier way to add many.
  QVariantList row = lineDefaults_;
  const int i = putKey(row, key, true);
  row[i] = qlonglong(lineNo);
  if (!placeValues(row, linePosition_, values, "line")) return false;
  if (lines_->insert(row)) return true;
  lastError_ = lines_->lastError();
  return false;
}

}  // namespace orva::documents
