#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <vector>

#include "platform/db/Schema.h"

namespace orva::db {

class Database;
class StatementPool;

// One field of a recordset's rows.
struct FieldInfo {
  QString name;
  int resultCol = 0;     // column of the SELECT's result
  int tableCol = -1;     // column of the edited table, -1 when not writable
  ColumnType type = ColumnType::Text;
  bool typed = false;    // the type comes from the schema
};

// The fields of a recordset's rows, with their look-up by name (exact first,
// then without regard to case).
struct RowShape {
  std::vector<FieldInfo> fields;
  QHash<QString, int> byName;
  QHash<QString, int> byLowerName;
  int rowidCol = -1;     // result column holding the rowid, -1 when none
  // The text bytes of the row of this shape last copied whole: the room
  // the next copy makes at once instead of growing to it.
  mutable size_t copiedBytes = 0;

  void addField(FieldInfo f);
  int find(const QString& name) const;
};

// Remembers the last fields looked up by name. Callers name fields with
// literals or long-lived strings, so the text's address identifies the name
// in a loop. A slot keeps a share of the text it was asked with: while it
// does, no other text can take that address, so the same address and
// length are the same name. The slots are made at the first lookup: a
// recordset read by place or copied whole never needs them.
class FieldLookupCache {
 public:
  int find(const RowShape& shape, const QString& name) {
    if (!slots_) slots_ = std::make_unique<Slot[]>(kSlots);
    Slot& slot = slots_[(reinterpret_cast<quintptr>(name.constData()) >> 3) % kSlots];
    if (slot.text.constData() == name.constData() && slot.text.size() == name.size() && slot.index >= 0)
      return slot.index;
    const int index = shape.find(name);
    slot = {name, index};
    return index;
  }

 private:
  struct Slot {
    QString text;
    int index = -1;
  };
  static constexpr size_t kSlots = 32;
  std::unique_ptr<Slot[]> slots_;
};

// The SQL a table recordset runs to walk one index, prepared once per
// connection. Result columns: rowid, then the table's columns in schema
// order; seek statements add a last column telling whether the row equals
// the key.
// Orders the per-column flags that key the cached statements: by length,
// then byte by byte (any strict order serves a lookup; the library's
// vector order trips a false overread warning of the optimiser).
struct FieldFlagsLess {
  bool operator()(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) const {
    if (a.size() != b.size()) return a.size() < b.size();
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) return a[i] < b[i];
    return false;
  }
  bool operator()(const std::pair<quint32, std::vector<uint8_t>>& a,
                  const std::pair<quint32, std::vector<uint8_t>>& b) const {
    if (a.first != b.first) return a.first < b.first;
    return (*this)(a.second, b.second);
  }
};

struct IndexAccess {
  std::vector<int> keys;                 // table columns, in key order
  StatementPool* first = nullptr;        // whole index, ascending
  StatementPool* last = nullptr;         // whole index, descending
  std::vector<StatementPool*> seek;      // [k-1]: rows >= a key of k parts
  StatementPool* after = nullptr;        // rows after a position with no Null key part

  // Rows after / before a position whose Null key parts are flagged in
  // `nullMask` (bit i = key part i). Exact for Nulls, which sort first.
  StatementPool* afterPosition(quint32 nullMask);
  StatementPool* beforePosition(quint32 nullMask);

  // The walk after a position reading only the flagged fields (one byte per
  // table column; the key columns are always read): rowid first, then those
  // columns. A walk that reads few fields of a wide table steps much
  // faster, as SQLite makes every result column of every row.
  struct NarrowWalk {
    StatementPool* pool = nullptr;
    std::vector<int> resultOf;  // per table column: its result column, -1 when not read
  };
  const NarrowWalk& afterPositionReading(quint32 nullMask, std::vector<uint8_t> fields);
  // The whole index, ascending, reading only the flagged fields.
  const NarrowWalk& firstReading(std::vector<uint8_t> fields);
  // The fields recordsets walking this index have read (one byte per table
  // column): a new walk reads just these from its first row.
  std::vector<uint8_t> walked;

  Database* db = nullptr;
  QString select;      // "SELECT rowid, ... FROM t"
  QString orderAsc;
  QString orderDesc;
  QStringList keyNames;
  QStringList columnNames;  // every column, quoted, in schema order
  QString from;             // " FROM t"
  QHash<quint32, StatementPool*> afterByMask;
  QHash<quint32, StatementPool*> beforeByMask;
  std::map<std::pair<quint32, std::vector<uint8_t>>, NarrowWalk, FieldFlagsLess> narrowAfter;
  std::map<std::vector<uint8_t>, NarrowWalk, FieldFlagsLess> narrowFirst;

 private:
  // The narrow walk over the flagged fields (keys included) with `where`.
  NarrowWalk narrowWalk(const std::vector<uint8_t>& fields, const QString& where);
};

// What recordsets need to read and write one declared table.
struct TableAccess {
  TableAccess(Database& db, const TableDef& def);

  Database* db;
  TableDef def;
  QString quoted;
  RowShape shape;                    // table mode: rowid, then every column
  std::vector<QVariant> defaults;    // per column, in stored form
  StatementPool* insert = nullptr;   // every column, in schema order
  StatementPool* remove = nullptr;   // by rowid
  StatementPool* count = nullptr;
  StatementPool* byRowid = nullptr;  // rowid and every column of one row

  // UPDATE of the flagged columns (one byte per column), then the rowid.
  StatementPool* update(const std::vector<uint8_t>& dirty);
  // The walk along a declared index; "" walks the rows in storage order.
  // Null when the table has no such index.
  IndexAccess* index(const QString& name);

 private:
  std::map<std::vector<uint8_t>, StatementPool*, FieldFlagsLess> updates_;
  QHash<QString, std::shared_ptr<IndexAccess>> indexes_;
};

}  // namespace orva::db
