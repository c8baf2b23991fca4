#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/types/Currency.h"

namespace orva::db {
class Database;
class Recordset;
}

namespace orva::sales {

// Goods a customer gives back come back into stock through the credit
// note's own movement, for every item line whose barcode is known, whatever
// the type's stock switch or the item's management type say.
struct ReturnedGoods {
  QString item;
  QString ean;
  Currency quantity;  // returned; negative takes goods out again
};

// Returns `goods` to stock: the item's sold quantity falls and its stock
// grows, its stock value grows at its average cost; the barcode's counters
// follow. A line without a known barcode moves nothing. False only when the
// store refused.
bool returnGoods(db::Database& data, const ReturnedGoods& goods);

// The movements that take stock from a stored credit-note line (`before`)
// to the line as written (`after`): the difference when item and barcode
// stay, else the old line reversed and the new one returned.
std::vector<ReturnedGoods> returnMovesForLine(const std::optional<ReturnedGoods>& before,
                                              const std::optional<ReturnedGoods>& after);

// What a stored credit-note line returned: none for a text line.
std::optional<ReturnedGoods> returnedByLine(const db::Recordset& line);

}  // namespace orva::sales
