#pragma once

#include "documents/CustomerOrders.h"
#include "documents/DocumentTables.h"
#include "platform/types/Currency.h"
#include "sales/orders/OrderHeader.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// An order's totals are the document core's (documents/CustomerOrders.h):
// the order entry and the order prints read the same ones.
using documents::OrderTotals;
using documents::orderTotals;

// The discount typed under the totals applied to every line of the order:
// each line stores it as its first discount and its amount again by the
// order's line rule, with the second discount the line keeps.
// One transaction, with the check of the order's state: an order handed on
// to a note or an invoice keeps its lines as they were billed, and one
// another user deleted is refused (`gone`). Nothing changes on a refusal.
OrderLinesChange applyOrderDiscount(db::Database& data, const documents::DocumentKey& key, Currency discount);

}  // namespace orva::sales
