#pragma once

#include <QString>
#include <QVariantList>

namespace orva {

// What a write changed, as it is announced to the open forms: the table
// written (a document's header table, `bolte`, `fatte`, ...; or a master
// table) and the key of the record as that table keys it (a document's
// company, year, number and series). An empty key stands for many records
// of the table at once (a batch run).
struct RecordChange {
  QString table;
  QVariantList key;

  bool operator==(const RecordChange&) const = default;
  // True when the change is of `table` and of the record `key`, or of
  // many of its records.
  bool touches(const QString& otherTable, const QVariantList& otherKey) const {
    return table == otherTable && (key.isEmpty() || key == otherKey);
  }
};

// A form that shows records another form may write (a list, an entry
// showing a document): the registry tells it every change announced, and it
// shows what it lists or holds afresh when the change is its own.
class ChangeListener {
 public:
  virtual ~ChangeListener() = default;
  virtual void recordChanged(const RecordChange& change) = 0;
};

}  // namespace orva
