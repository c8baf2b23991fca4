#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

#include "documents/DocumentTables.h"
#include "documents/FieldValues.h"

namespace orva::db {
class Database;
class Recordset;
class RowInserter;
}  // namespace orva::db

namespace orva::documents {

// The writer of the batch runs that make whole documents of one kind
// (invoices from delivery notes, from orders, from counter sales, from
// delivery sheets, route documents): new headers and their lines added
// through one prepared INSERT per table, reused for every row, inside the
// caller's transaction. DocumentStore looks each row up before writing it,
// which a form's single save can afford and a run of a hundred thousand
// lines cannot; the batch only adds.
//
// The fields a run sets beside the key are named once. A header gives
// them as FieldValues (any of the named fields, in any order; the others
// take the schema's default); a line, of which a run writes many more,
// gives one value per named line field, by position (lineField()).
class DocumentBatch {
 public:
  DocumentBatch(db::Database& data, const DocumentTables& tables, const QStringList& headerFields,
                const QStringList& lineFields);
  ~DocumentBatch();
  DocumentBatch(const DocumentBatch&) = delete;
  DocumentBatch& operator=(const DocumentBatch&) = delete;

  // False when a named field is not a column of its table.
  bool valid() const;
  const DocumentTables& tables() const { return t_; }

  // Adds the header of `key`. False when `values` names a field not named
  // for the headers, a value does not fit, or the store refuses the row (a
  // header of that key is there already).
  bool addHeader(const DocumentKey& key, const FieldValues& values);

  // The position of a line field among those named; -1 when not named.
  int lineField(const QString& name) const;
  int lineFieldCount() const { return lineFields_.size(); }
  // Adds line `lineNo` of `key` with one value per named line field.
  bool addLine(const DocumentKey& key, int lineNo, const QVariantList& values);
  // The same, the line field k taking field `fields[k]` of the current row
  // of `source` where that is not -1 (a line copied from another document).
  bool addLine(const DocumentKey& key, int lineNo, const QVariantList& values, const db::Recordset& source,
               const std::vector<int>& fields);
  // Adds line `lineNo` of `key` with `values` (any of the named line
  // fields, in any order; the others take the schema's default). False
  // when `values` names a field not named for the lines.
  bool addLine(const DocumentKey& key, int lineNo, const FieldValues& values);

  QString lastError() const { return lastError_; }

 private:
  QStringList keyColumns(bool line) const;
  int putKey(QVariantList& row, const DocumentKey& key, bool line) const;
  bool placeValues(QVariantList& row, const QHash<QString, int>& positions, const FieldValues& values,
                   const char* what);

  DocumentTables t_;
  QStringList headerFields_, lineFields_;
  QHash<QString, int> headerPosition_, linePosition_;
  std::unique_ptr<db::RowInserter> headers_, lines_;
  QVariantList headerDefaults_, lineDefaults_;
  QVariantList headerRow_;
  QVariantList lineKey_;  // a line's key columns, its line number last
  QVariantList lineRow_;  // a whole line, for a line copied from a source row
  std::vector<int> lineSource_;  // per line column: the source's field, or -1
  QString lastError_;
};

}  // namespace orva::documents
