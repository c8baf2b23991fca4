#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <string>
#include <vector>

namespace orva::db {

class Database;
class Recordset;
struct TableAccess;

// Adds rows to one declared table through one prepared INSERT, reused for
// every row: the writer of the batch runs, which add thousands of rows in
// one transaction. The columns a row sets are named once; each row then
// gives their values by position, in that order. A column not named takes
// the schema's default, and a value goes in as Recordset::setField stores
// it (a Currency column rounded to four decimals, a date as ISO text), so
// the rows are those a recordset's addNew() would add.
class RowInserter {
 public:
  // Not valid() when the table is not declared or names a column it does not have.
  RowInserter(Database& db, const QString& table, const QStringList& columns);
  ~RowInserter();
  RowInserter(const RowInserter&) = delete;
  RowInserter& operator=(const RowInserter&) = delete;

  bool valid() const { return access_ != nullptr; }
  const QStringList& columns() const { return columns_; }
  // The position of `column` among the named columns; -1 when not named.
  int position(const QString& column) const;
  // The schema's default of the column at `position`, in stored form.
  QVariant defaultValue(int position) const;

  // Adds one row; `values` holds one value per named column (an invalid
  // QVariant is Null). False when a value does not fit its column, the
  // store refuses the row (a duplicate key) or the transaction has already
  // failed; the reason is in lastError().
  bool insert(const QVariantList& values);
  // The same, the named column k taking field `fields[k]` of the current
  // row of `source` where that is not -1 (values[k] is then not read): the
  // row is the one insert() adds with source.field(fields[k]) in
  // values[k], with no QVariant made of a field the column takes as it is
  // (how a run copies the lines of one document into another).
  bool insert(const QVariantList& values, const Recordset& source, const std::vector<int>& fields);
  // The same with the values in two parts, `lead` then `rest` (a batch's
  // key columns, then a row its caller keeps and refills), so that neither
  // is copied into one list first.
  bool insert(const QVariantList& lead, const QVariantList& rest);
  QString lastError() const { return lastError_; }

 private:
  Database& db_;
  std::shared_ptr<TableAccess> access_;
  QStringList columns_;
  std::vector<int> source_;          // per table column: position among the named columns, or -1
  std::vector<QVariant> stored_;     // per table column, reused
  std::vector<unsigned char> direct_;  // per table column: the given value is bound as it is
  std::vector<std::string> scratch_; // per table column, reused
  QString lastError_;

  template <typename At>
  bool insertRow(qsizetype count, At at, const Recordset* source, const std::vector<int>* fields);
};

}  // namespace orva::db
