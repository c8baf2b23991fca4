#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "platform/types/Currency.h"
#include "platform/types/Decimal.h"

namespace orva::db {
class Database;
}

namespace orva::items::pricerows {

// What the entry line takes of an item when its code is typed.
struct EntryItem {
  QString code;
  QString description;
  QString unit;     // `umart`
  QString vatCode;  // `ivart`
  Currency cost;    // finished cost `cofart`
};
// The item with this code, as the items hold it; nothing when there is none.
std::optional<EntryItem> entryItem(db::Database& data, const QString& code);

// One row of a list as the entry line stores it: the prices as read from
// the boxes. The item's own data (cost, description, unit, supplier, group,
// packaging, stock-management kind) is copied from the items, whatever the
// boxes show.
struct RowEntry {
  QString list;
  QString item;
  Decimal markup;
  Decimal price;
  Decimal discount;
  Decimal discounted;
  Decimal publicPrice;
  QString vatCode;
  QDate validFrom;  // a null date stores no date
};

enum class RowStored {
  Added,        // the list had no row for the item: one was added
  Updated,      // the list's row of the item was written over
  UnknownItem,  // the items have no such code: nothing stored
  UnknownVat,   // `aliquote` has no such VAT code: nothing stored
  Refused,      // the store refused the write: nothing stored
};

// Stores the row of (list, item): updates the row that is there or adds the
// missing one, in one transaction. The VAT code must be one of `aliquote`,
// as the documents that take the row's prices file it.
RowStored storeRow(db::Database& data, const RowEntry& entry);

}  // namespace orva::items::pricerows
