#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace orva::db {

// Storage types of the old databases' fields.
enum class ColumnType {
  Integer,   // 16-bit signed, stored as INTEGER
  Long,      // 32-bit signed, stored as INTEGER
  Double,    // REAL
  Currency,  // REAL rounded to 4 decimals; read back into orva::Currency
  Text,      // TEXT with the ORVA collation (case-blind, trailing blanks ignored)
  Date,      // TEXT 'YYYY-MM-DD'
  Boolean,   // INTEGER 0/1
};

struct Column {
  QString name;
  ColumnType type = ColumnType::Text;
  int width = 0;           // Text: the declared width (0 = unlimited), informative only
  QVariant defaultValue;   // applied by addNew() when the field is not set; Null when invalid
};

struct Index {
  QString name;            // the old index name ("primary", "codali", "keyean"...)
  QStringList columns;     // in key order
  bool unique = false;
};

struct TableDef {
  QString name;
  QList<Column> columns;
  QList<Index> indexes = {};
  // The columns searched for a word anywhere in them ("contains"): served
  // by the table's word index (see WordIndex.h), kept in step with the
  // table by triggers.
  QStringList wordColumns = {};

  const Column* column(const QString& name) const;
  const Index* index(const QString& name) const;
};

// A place where rows of another table name a record: `columns` of `table`
// hold the record's key, part for part in the order of the key (an empty
// name: those rows hold no such part, any value of it matches);
// `condition`, fixed SQL of the program over `table`'s own columns, narrows
// the rows that count (empty: every row). Never built from typed text.
struct Reference {
  QString table;
  QStringList columns;
  QString condition = {};
};

// The key by which other tables name the records of a table, and the
// places that do: while one of them names a record, it is not deleted.
struct References {
  QStringList key;
  QList<Reference> places;
};

// The set of tables of one database file. Each subsystem declares its own
// tables once; opening a file creates what is missing and adds new columns and
// indexes to an existing file.
class Schema {
 public:
  void add(TableDef table);
  // The word columns of a table added before (TableDef::wordColumns).
  void setWordColumns(const QString& table, const QStringList& columns);
  const TableDef* table(const QString& name) const;
  const QList<TableDef>& tables() const { return tables_; }

  // Where other tables name the records of `table`, declared by its owner
  // beside the table. A place may be a table of a part of the program not
  // built yet: while the file has no such table it names nothing. A second
  // declaration for the same table adds its places to the first.
  void addReferences(const QString& table, References references);
  // Null when nothing names the records of `table`.
  const References* references(const QString& table) const;
  // Every referenced table with its places, in the order declared.
  const QList<QPair<QString, References>>& allReferences() const { return references_; }

 private:
  QList<TableDef> tables_;
  QList<QPair<QString, References>> references_;
};

// Shorthands for declaring tables compactly.
inline Column integerCol(const QString& n, QVariant def = 0) { return {n, ColumnType::Integer, 0, std::move(def)}; }
inline Column longCol(const QString& n, QVariant def = 0) { return {n, ColumnType::Long, 0, std::move(def)}; }
inline Column doubleCol(const QString& n, QVariant def = 0.0) { return {n, ColumnType::Double, 0, std::move(def)}; }
inline Column currencyCol(const QString& n, QVariant def = 0.0) { return {n, ColumnType::Currency, 0, std::move(def)}; }
inline Column textCol(const QString& n, int width = 0, QVariant def = {}) { return {n, ColumnType::Text, width, std::move(def)}; }
inline Column dateCol(const QString& n) { return {n, ColumnType::Date, 0, {}}; }
inline Column boolCol(const QString& n, QVariant def = false) { return {n, ColumnType::Boolean, 0, std::move(def)}; }

}  // namespace orva::db
