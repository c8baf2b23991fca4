#pragma once

#include <QString>
#include <QVariantList>

#include "platform/forms/RecordChange.h"

namespace orva::db {
class ChangedRecord;
class Database;
}

namespace orva::documents {

// A master table whose writes the open forms hear: named here once, for
// the stores that name the record they write (db::ChangedRecord) and for
// the lists, grids and cards that listen, as the document kinds' tables
// are (DocumentTables.h, DocumentChange.h).
struct ChangedTable {
  const char* name;

  // The change a write of the record `key` announces, the key as the
  // table's store names it.
  RecordChange record(const QVariantList& key) const { return {QString::fromLatin1(name), key}; }
  // True when `change` is of the table: one of its records, or many.
  bool changedBy(const RecordChange& change) const { return change.table == QLatin1StringView(name); }
  // True when `change` is of the record `key`, or of many records of the
  // table.
  bool changedBy(const RecordChange& change, const QVariantList& key) const {
    return changedBy(change) && (change.key.isEmpty() || change.key == key);
  }
  // While it lives, the rows of the table written are told as the record
  // `key`'s change.
  db::ChangedRecord writing(db::Database& data, const QVariantList& key) const;
};

namespace masters {

inline constexpr ChangedTable kItems{"articoli"};        // keyed by itemKey
inline constexpr ChangedTable kBarcodes{"codean"};       // many: the batch runs and imports
inline constexpr ChangedTable kLastPrices{"ultprezzo"};  // company, customer, itemKey
inline constexpr ChangedTable kCustomers{"clienti"};
inline constexpr ChangedTable kSuppliers{"fornitori"};   // the supplier's code
inline constexpr ChangedTable kCarriers{"trasportatori"};  // the carrier's code
inline constexpr ChangedTable kSites{"sedi"};            // customer, site
inline constexpr ChangedTable kSaleListRows{"listi01"};
inline constexpr ChangedTable kSupplierListRows{"listi02"};

}  // namespace masters

// An item code as an item's change keys it: codes compare without their
// trailing blanks and whatever their case, as the archive compares them.
inline QString itemKey(const QString& code) { return code.trimmed().toUpper(); }

// The change of the item `code`: its card's counters moved by a line (its
// stock, sold and received quantities and value), and those of its
// barcodes. The writes of its stock counters are told so, one item at a
// time, not as many rows of the items and barcodes.
inline RecordChange itemChange(const QString& code) { return masters::kItems.record({itemKey(code)}); }

}  // namespace orva::documents
