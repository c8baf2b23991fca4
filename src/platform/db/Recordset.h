#pragma once

#include <QHash>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <concepts>
#include <memory>
#include <optional>
#include <string>

#include "platform/db/RowCopy.h"
#include "platform/types/Currency.h"
#include "platform/types/Decimal.h"

struct sqlite3_stmt;

namespace orva::db {

class Database;

// The old program's record access, on SQLite:
//  - a table opened with a named index, positioned by seek() on a key;
//  - the rows of a SELECT with bound parameters.
// Reading: fields by name, Null, moveFirst/Next/Previous/Last, eof/bof.
// Writing: addNew() or edit(), setField(), update(); remove() deletes the
// current row. Writes of one user action go inside a db::Transaction.
//
// Field names are matched without regard to case. A recordset must not
// outlive its Database; while it stands on a row it keeps a read position
// open on the file, so keep recordsets local to the action that uses them.
//
// Table mode walks the index one row after the other: opening costs nothing
// until the first row is asked for, and a write made meanwhile (through this
// recordset or another) is seen by the next move, which carries on from the
// current row's place in the index. Walking backward (movePrevious) is
// meant for short walks.
//
// Query mode runs the SELECT once and steps through its rows. The rows of a
// plain single-table SELECT of a declared table can be edited and removed:
// the recordset adds "rowid" to the statement itself, so callers write the
// SELECT as usual. A SELECT with GROUP BY, DISTINCT, UNION/INTERSECT/EXCEPT
// or one over several tables is read-only (isUpdatable() is false and the
// writes fail). movePrevious() and moveLast() re-run the SELECT.
//
// Values: Integer and Long fields read as qlonglong, Double and Currency as
// double (Currency is stored rounded to four decimals), Text as QString,
// Date as QDate, Boolean as bool; Null as an invalid QVariant. setField
// converts to the column's type; a value that does not fit (text that is no
// number in a numeric field, text that is no ISO date in a date field) makes
// the next update() fail.
class Recordset {
 public:
  // Table mode: all rows of `table` in the order of the index `indexName`
  // (declared in the schema); seek() positions on a key of that index.
  // An empty `indexName` walks the rows in storage order (no seek).
  static Recordset table(Database& db, const QString& table, const QString& indexName);
  // Query mode: the rows of a SELECT; `params` are bound positionally to '?'.
  // Rows of a single-table SELECT can be edited and deleted.
  static Recordset query(Database& db, const QString& sql, const QVariantList& params = {});

  Recordset(Recordset&&) noexcept;
  Recordset& operator=(Recordset&&) noexcept;
  ~Recordset();

  // Seek "=": the first row whose index columns equal `key` (a prefix of the
  // index columns may be given). Text keys compare as the ORVA collation does.
  // Returns false and sets noMatch() when there is none; eof() is then true.
  // After a match, moveNext() goes on along the index.
  bool seek(const QVariantList& key);
  bool seek(const QVariant& key) { return seek(QVariantList{key}); }
  bool noMatch() const;

  bool eof() const;
  bool bof() const;
  void moveFirst();
  void moveNext();
  void movePrevious();
  void moveLast();
  // The number of rows (of the table, or of the SELECT), counted afresh.
  int recordCount() const;

  // The current row's field; an invalid QVariant when the field is Null.
  // During addNew()/edit() the fields read as set so far.
  QVariant field(const QString& name) const;
  // The same by position (as fieldName(i) names it), no name looked up.
  QVariant field(int i) const;
  // Every field of the current row, each turned into a QVariant (as
  // field(i) gives it) only when asked for: a row kept whole.
  RowCopy copyRow() const;
  bool isNull(const QString& name) const;
  QString text(const QString& name) const;       // Null reads as ""
  int64_t number(const QString& name) const;     // Null or non-numeric read as 0
  double real(const QString& name) const;        // Null reads as 0
  Currency money(const QString& name) const;     // Null reads as 0
  // Null reads as 0; a Double field as the decimal it was written from (its
  // 15 significant digits), so a sale price of five decimals reads exactly.
  Decimal decimal(const QString& name) const;
  QDate date(const QString& name) const;         // Null reads as an invalid date

  // The place of a field as the readers by name find it; -1 when the rows
  // have no such field. A caller reading many rows finds each field's place
  // once and reads it with the readers by place, each giving what its
  // namesake above gives; a place out of range reads as Null.
  int fieldIndex(const QString& name) const;
  bool isNull(int i) const;
  QString text(int i) const;
  int64_t number(int i) const;
  Currency money(int i) const;
  QDate date(int i) const;

  int fieldCount() const;
  QString fieldName(int i) const;
  // Each field's place by its lower-case name (the first field of a name
  // when two share it), one table for every recordset of the same query or
  // table; it stays valid while the pointer is held. Null before the
  // recordset has its fields.
  std::shared_ptr<const QHash<QString, int>> fieldPlacesByLowerName() const;
  bool hasField(const QString& name) const;
  // True when addNew/edit/remove can work on these rows.
  bool isUpdatable() const;

  // addNew() starts a new row with the schema's defaults in every field.
  // After its update() the new row is the current one (in table mode the
  // next move goes on from its place in the index).
  void addNew();
  void edit();
  void setField(const QString& name, const QVariant& value);  // invalid QVariant = Null
  void setField(const QString& name, Currency value) { setField(name, value.toVariant()); }
  // An exact value: a Currency field takes it rounded to four decimals
  // (halves to even), any other numeric field the nearest double. (A
  // template, so that a whole number still goes in as a QVariant.)
  template <std::same_as<Decimal> D>
  void setField(const QString& name, const D& value) { setExactField(name, value); }
  // Writes the pending add or edit. False on a refusal of the store (a
  // duplicate key, a type error) or inside a transaction that has already
  // failed; the message is in lastError(). The add or edit then stays
  // pending (cancelUpdate() drops it). Moving or seeking drops a pending add
  // or edit.
  bool update();
  void cancelUpdate();
  // Deletes the current row; the next move goes on from where it was.
  bool remove();

  QString lastError() const;

 private:
  void setExactField(const QString& name, const Decimal& value);
  // The batch writer's copy of field `i` of the current row into parameter
  // `index` of its insert, as values::bindConverted() binds it; false when
  // the field is to be read through field(i) instead.
  friend class RowInserter;
  bool bindFieldConverted(int i, sqlite3_stmt* to, int index, ColumnType toType, std::string& scratch) const;

  struct Impl;
  explicit Recordset(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> d;
};

// The SELECT standing on its first row; nothing when it has no rows. How a
// record's owner reads the one row a key names.
std::optional<Recordset> firstRowOf(Database& db, const QString& sql, const QVariantList& params);

}  // namespace orva::db
