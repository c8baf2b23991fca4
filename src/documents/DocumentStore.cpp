#include "documents/DocumentStore.h"

#include <QStringBuilder>

#include "documents/DocumentChange.h"
#include "platform/db/Database.h"

namespace orva::documents {

// Named, not anonymous: the library is built in unity batches.
namespace document_store {

QString field(const char* n) { return QString::fromLatin1(n); }

// "company = ? AND year = ? AND number = ?", and the series when the table
// has one: put together in one piece, not through arg(), as a run of prints
// asks for it at every document.
QString keyCondition(const char* company, const char* year, const char* number, const char* series) {
  using L = QLatin1StringView;
  QString where = L(company) % L(" = ? AND ") % L(year) % L(" = ? AND ") % L(number) % L(" = ?");
  if (series) where += L(" AND ") % L(series) % L(" = ?");
  return where;
}

}  // namespace document_store

// The rows a write of `key` adds, edits or deletes, in its header or its
// lines, are told as that document's change when the write commits.
db::ChangedRecord DocumentStore::writing(const DocumentKey& key) const {
  return db::ChangedRecord(db_, documentChange(t_, key), {t_.header, t_.lines});
}

QString DocumentStore::headerWhere() const {
  return document_store::keyCondition(t_.company, t_.year, t_.number, t_.series);
}

QVariantList DocumentStore::headerParams(const DocumentKey& key) const {
  QVariantList p{key.company, key.year, key.number};
  if (t_.series) p << key.series;
  return p;
}

QString DocumentStore::lineWhere() const {
  return document_store::keyCondition(t_.lineCompany, t_.lineYear, t_.lineNumber, t_.lineSeries);
}

QVariantList DocumentStore::lineParams(const DocumentKey& key) const {
  QVariantList p{key.company, key.year, key.number};
  if (t_.lineSeries) p << t_.lineSeriesOf(key);
  return p;
}

void DocumentStore::setHeaderKey(db::Recordset& rs, const DocumentKey& key) const {
  rs.setField(document_store::field(t_.year), key.year);
  rs.setField(document_store::field(t_.number), key.number);
  rs.setField(document_store::field(t_.company), key.company);
  if (t_.series) rs.setField(document_store::field(t_.series), key.series);
}

void DocumentStore::setLineKey(db::Recordset& rs, const DocumentKey& key, int lineNo) const {
  rs.setField(document_store::field(t_.lineNo), lineNo);
  rs.setField(document_store::field(t_.lineYear), key.year);
  rs.setField(document_store::field(t_.lineNumber), key.number);
  if (t_.lineSeries) rs.setField(document_store::field(t_.lineSeries), t_.lineSeriesOf(key));
  rs.setField(document_store::field(t_.lineCompany), key.company);
}

std::optional<db::Recordset> DocumentStore::header(const DocumentKey& key) const {
  auto rs = db::Recordset::query(db_, QLatin1StringView("SELECT * FROM ") % QLatin1StringView(t_.header) %
                                          QLatin1StringView(" WHERE ") % headerWhere(),
                                 headerParams(key));
  if (rs.eof()) return std::nullopt;
  return rs;
}

// A header of a kind that keeps its document type (`tipodoc`) is never
// written with a blank one: a form that lost its type would store a
// document no list, print or run can place.
bool DocumentStore::typeBlank(const FieldValues& values) const {
  static const QString kType = QStringLiteral("tipodoc");
  if (!values.has(kType) || !values.text(kType).trimmed().isEmpty()) return false;
  const db::TableDef* table = db_.schema().table(document_store::field(t_.header));
  return table && table->column(kType);
}

bool DocumentStore::saveHeader(const DocumentKey& key, const FieldValues& values) {
  if (typeBlank(values)) {
    db::DatabaseInternals::noteWriteFailure(db_, 0, QStringLiteral("documento senza tipo"));
    return false;
  }
  std::optional<db::Recordset> found = header(key);
  if (!found) {
    db::DatabaseInternals::noteWriteFailure(db_, 0, QStringLiteral("documento eliminato"));
    return false;
  }
  const db::ChangedRecord changed = writing(key);
  found->edit();
  values.writeInto(*found);
  return found->update();
}

bool DocumentStore::addHeader(const DocumentKey& key, const FieldValues& values) {
  auto rs = db::Recordset::table(db_, document_store::field(t_.header), QString());
  rs.addNew();
  setHeaderKey(rs, key);
  values.writeInto(rs);
  return rs.update();
}

// A key someone else's document holds: the write is refused as the store
// would refuse a second row of one key, so the caller's whole action is
// undone rather than merged into that document.
bool DocumentStore::refuseTaken() {
  db::DatabaseInternals::noteWriteFailure(db_, 0, QStringLiteral("documento già presente"));
  return false;
}

bool DocumentStore::createHeader(const DocumentKey& key, const FieldValues& values) {
  if (typeBlank(values)) {
    db::DatabaseInternals::noteWriteFailure(db_, 0, QStringLiteral("documento senza tipo"));
    return false;
  }
  if (headerExists(key)) return refuseTaken();
  const db::ChangedRecord changed = writing(key);
  return addHeader(key, values);
}

bool DocumentStore::deleteHeader(const DocumentKey& key) {
  const db::ChangedRecord changed = writing(key);
  return db_.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(document_store::field(t_.header), headerWhere()), headerParams(key));
}

db::Recordset DocumentStore::lines(const DocumentKey& key) const {
  return db::Recordset::query(
      db_,
      QLatin1StringView("SELECT * FROM ") % QLatin1StringView(t_.lines) % QLatin1StringView(" WHERE ") % lineWhere() %
          QLatin1StringView(" ORDER BY ") % QLatin1StringView(t_.lineNo),
      lineParams(key));
}

std::optional<db::Recordset> DocumentStore::line(const DocumentKey& key, int lineNo) const {
  QVariantList params = lineParams(key);
  params << lineNo;
  auto rs = db::Recordset::query(
      db_, QStringLiteral("SELECT * FROM %1 WHERE %2 AND %3 = ?").arg(document_store::field(t_.lines), lineWhere(), document_store::field(t_.lineNo)),
      params);
  if (rs.eof()) return std::nullopt;
  return rs;
}

int DocumentStore::lastLineNumber(const DocumentKey& key) const {
  return db_
      .scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2 WHERE %3").arg(document_store::field(t_.lineNo), document_store::field(t_.lines), lineWhere()),
              lineParams(key))
      .toInt();
}

std::optional<int> DocumentStore::nextLineNumber(const DocumentKey& key) const {
  const int last = lastLineNumber(key);
  if (last >= kLastLineNumber) return std::nullopt;
  return last + 1;
}

bool DocumentStore::saveLine(const DocumentKey& key, int lineNo, const FieldValues& values) {
  const db::ChangedRecord changed = writing(key);
  std::optional<db::Recordset> found = line(key, lineNo);
  if (found) {
    found->edit();
    values.writeInto(*found);
    return found->update();
  }
  return addLine(key, lineNo, values);
}

bool DocumentStore::addLine(const DocumentKey& key, int lineNo, const FieldValues& values) {
  auto rs = db::Recordset::table(db_, document_store::field(t_.lines), QString());
  rs.addNew();
  setLineKey(rs, key, lineNo);
  values.writeInto(rs);
  return rs.update();
}

bool DocumentStore::createLine(const DocumentKey& key, int lineNo, const FieldValues& values) {
  if (line(key, lineNo)) return refuseTaken();
  const db::ChangedRecord changed = writing(key);
  return addLine(key, lineNo, values);
}

bool DocumentStore::deleteLine(const DocumentKey& key, int lineNo) {
  const db::ChangedRecord changed = writing(key);
  QVariantList params = lineParams(key);
  params << lineNo;
  return db_.exec(QStringLiteral("DELETE FROM %1 WHERE %2 AND %3 = ?").arg(document_store::field(t_.lines), lineWhere(), document_store::field(t_.lineNo)),
                  params);
}

bool DocumentStore::deleteLines(const DocumentKey& key) {
  const db::ChangedRecord changed = writing(key);
  return db_.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(document_store::field(t_.lines), lineWhere()), lineParams(key));
}

}  // namespace orva::documents
