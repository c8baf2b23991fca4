#pragma once

#include <QString>
#include <optional>

namespace orva::db {
class Database;
}

namespace orva::sales {

// The last selection of deferred invoicing, kept in the `parametri` row
// "01F" (one row for the whole archive): the boxes' texts as typed.
struct LastDeferredSelection {
  QString invoiceDate;  // `datafa`
  QString from;         // `data1`
  QString to;           // `data2`; may be empty
  QString customer;     // `cliente`: 0 every customer
  QString site;         // `sede`: 0 every site
};

inline const QString kDeferredSelectionKey = QStringLiteral("01F");

// The row, when there is one.
std::optional<LastDeferredSelection> readLastDeferredSelection(db::Database& data);

// Writes the row, adding it when missing; the other fields of the row stay.
// A customer or site that is no whole number is kept as 0. In the
// caller's transaction.
bool writeLastDeferredSelection(db::Database& data, const LastDeferredSelection& selection);

}  // namespace orva::sales
