#pragma once

#include <QDate>
#include <cstdint>
#include <optional>

#include "documents/DocumentTables.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// What the order print must do before printing an order: its perishable
// goods on a payment term beyond one instalment at 30 days may move to an
// order of their own.
enum class OrderSplitCheck {
  NotNeeded,        // no perishable goods, or a term within 30 days, or no such order
  Needed,           // an open order whose perishable goods may move
  NotOpen,          // the order was handed on already ("B" or "F"): it stays whole
  NoThirtyDayTerm,  // they would move, but the term's kind has no 30-day term
};

OrderSplitCheck checkOrderSplit(db::Database& data, const documents::DocumentKey& key);

// Moves the perishable lines of the order to a new order of the same
// customer, site, list, agent and carrier, dated `today`, with the 30-day
// term of the order term's kind, numbered by the order numbering; the lines
// keep their line numbers and take the item's unit. One transaction: the
// new number, or none when the split does not apply (checkOrderSplit is not
// Needed) or the store refused, and nothing is changed.
std::optional<int32_t> splitPerishableGoods(db::Database& data, const documents::DocumentKey& key, const QDate& today);

}  // namespace orva::sales
