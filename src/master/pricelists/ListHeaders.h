#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace orva {

namespace db {
class Database;
class Recordset;
}  // namespace db

// What the sale and the supplier price lists share: a header table keyed by
// a two-character code (index "codlis"), and the list's rows under the same
// code in a table of their own. A header and its rows always go together.
struct ListTables {
  QString headers;  // `listini`, `fistini`
  QString rows;     // `listi01`, `listi02`
};

// The fields every list header has.
struct PriceListHeader {
  QString codlis;
  QString dsclistino;
  QDate datval;  // valid from
  QString note;
};

// The header row of `code`, the recordset standing on it; nothing when no
// header has the code.
std::optional<db::Recordset> findListHeader(db::Database& data, const ListTables& lists, const QString& code);
bool listHeaderExists(db::Database& data, const ListTables& lists, const QString& code);
// The fields every header has, from the row `rs` stands on, and into the
// row it is adding or editing.
void readListHeader(const db::Recordset& rs, PriceListHeader& header);
void writeListHeader(db::Recordset& rs, const PriceListHeader& header);

enum class ListDeletion { Deleted, NoSuchList, Refused };

// Deletes the header and every row of the list together; without a header
// nothing is deleted. One transaction.
ListDeletion deleteListWithRows(db::Database& data, const ListTables& lists, const QString& code);

}  // namespace orva
