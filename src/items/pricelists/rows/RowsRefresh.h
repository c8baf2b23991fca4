#pragma once

#include <QString>

namespace orva::db {
class Database;
}

namespace orva::items::pricerows {

// The header of the list the rows editor opens.
struct ListHeader {
  bool found = false;
  QString description;        // `dsclistino`
  int manualPrices = 0;       // `przmanu`; 0 when absent
  bool followsCosts = false;  // `agcos` "S": the rows take the items' finished cost
};
// An empty header when `list` is blank or has no header.
ListHeader listHeader(db::Database& data, const QString& list);

// The rows of `list`; of every list when `list` is blank.
int listRowCount(db::Database& data, const QString& list);
// The greatest item code among them: the last row the refresh goes over.
QString lastRowCode(db::Database& data, const QString& list);

// Brings the item data copied into the rows of `list` (of every list when
// `list` is blank) up to date from the items: description, supplier and
// his item code, unit, VAT code, stock-management kind, group and
// packaging, and the finished cost too `withCost`. Rows whose item is
// missing, or whose item refuses the update (`fl3art` empty or "N"), stay
// as they are. One transaction: false when the store refused the update,
// and then nothing changed.
bool refreshListRows(db::Database& data, const QString& list, bool withCost);

}  // namespace orva::items::pricerows
