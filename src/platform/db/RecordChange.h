#pragma once

#include <QString>
#include <QVariantList>

namespace orva {

// What a committed write changed, as it is announced to the open forms: the
// table written (a document's header table, `bolte`, `fatte`, ...; a
// master table; any table a run wrote rows of) and the key of the record as
// that table keys it (a document's company, year, number and series). An
// empty key stands for many records of the table at once (a batch run, a
// statement that wrote rows the program did not name one by one).
// More records of one table than this, changed at once, are told as many.
inline constexpr int kRecordsToldOneByOne = 16;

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

}  // namespace orva
