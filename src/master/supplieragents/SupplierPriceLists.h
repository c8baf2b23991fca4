#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "master/pricelists/ListHeaders.h"

namespace orva {

namespace db {
class Database;
}

// The supplier price-list headers (`fistini`) and, with them, the rows of
// each list (`listi02`), without the window.
const ListTables& supplierListTables();

using SupplierListHeader = PriceListHeader;

// The code the create form proposes after `last`, the highest code there is
// (or the working list when there is none): its first character followed by
// the digits of its second character's value + 1, cut to two characters.
// A second character that is no digit counts 0 ("AA" -> "A1"), and a 9 gives
// 10, cut to its first digit ("A9" -> "A1").
QString proposeSupplierListCode(const QString& last);

// The highest code in code order, or nothing when there are no headers.
std::optional<QString> lastSupplierListCode(db::Database& db);

std::optional<SupplierListHeader> readSupplierList(db::Database& db, const QString& code);

// What the entry forms check before writing, in this order.
enum class SupplierListRefusal { None, NoDate, BadDate, ShortCode, NoDescription };
// The date is the text of the validity box.
SupplierListRefusal checkListEntry(const QString& code, const QString& description, const QString& dateText);

enum class SupplierListWrite {
  Written,
  Duplicate,   // another header has that code: nothing written
  NoSuchList,  // the header to change is not there: nothing written
  Refused,     // the archive refused: nothing written
};

// Adds a header ("Si" in `sel`, 0 in `perce`); a code already used is
// refused. One transaction.
SupplierListWrite createSupplierList(db::Database& db, const SupplierListHeader& header);

// Rewrites the header `code` with `header`. When the code itself changes
// and no other header has the new one, the list's rows, the commissions and
// the suppliers that name the list follow it, so nothing is left under a
// code no header has. One transaction.
SupplierListWrite modifySupplierList(db::Database& db, const QString& code, const SupplierListHeader& header);

using SupplierListDeletion = ListDeletion;

// Deletes the header and every row of the list, together; without a header
// nothing is deleted. One transaction.
inline SupplierListDeletion deleteSupplierList(db::Database& db, const QString& code) {
  return deleteListWithRows(db, supplierListTables(), code);
}

}  // namespace orva
