#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "master/pricelists/ListHeaders.h"
#include "platform/types/Decimal.h"

namespace orva::db {
class Database;
}

namespace orva::items {

// The sale price-list headers (`listini`) and, with them, the rows of each
// list (`listi01`), without the windows. A header and its rows always move
// together: a list's code changes for both, a deletion takes both
// (deleteListWithRows on these tables).
const ListTables& saleListTables();

struct SaleListHeader : PriceListHeader {
  Decimal perce;        // markup on the finished cost, percent
  int przmanu = 0;      // 1: typed sale prices are taken as they are
  bool agcos = false;   // the rows follow the item's finished cost
  bool lisref = false;  // the reference sale list
};

// The code derived from `last`: its second character's digit value (a
// non-digit counts 0) plus one after the first character; past 9 the first
// character moves to the next character code and the digit restarts at 1
// ("01" gives "02", "09" "11", "99" ":1", "AB" "A1"). No code ending in 0 is
// ever derived.
QString deriveSaleListCode(const QString& last);

// The code the catalogue proposes for a new list: "01" for an empty table,
// else derived from the greatest code, and derived again while the derived
// code names a list that exists, so the proposal is always free.
QString proposeSaleListCode(db::Database& data);

std::optional<SaleListHeader> readSaleList(db::Database& data, const QString& code);

enum class SaleListWrite {
  Written,
  Duplicate,  // another list has the code: nothing written
  Refused,    // the archive refused: nothing written
};

// Writes the header the form was opened for (`openedCode`): adds it when
// there is none, else rewrites it; `sel` becomes "Si". When the code itself
// changes, the list's rows and whatever names the list (customers, agents'
// commissions, the company's default) follow it. A code that another list
// has is refused. One transaction (joining the caller's, if any).
SaleListWrite writeSaleList(db::Database& data, const QString& openedCode, const SaleListHeader& header);

}  // namespace orva::items
