#pragma once

#include <QList>

#include "items/pickgrids/PickRun.h"
#include "sales/orders/OrderItem.h"
#include "sales/orders/OrderLineWrite.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The items picked in the order's pick grids ("Da Listino", "Da Ean")
// written as lines of the customer order, each as the entry writes the same
// item typed with that barcode and quantity: read into the entry row by
// readOrderItem (`item` gives the customer's list, last price and discount;
// no box typed), then checked and written by writeOrderLine. So a picked
// line stores every column a typed one does, priced by the customer's list
// and moving no stock. `order` is what every line takes of the order as its
// entry shows it (its stored header, customer, date, suspension, clerk).
// Runs inside the grid's transaction; the first pick refused stops the run,
// said in the entry's words.
items::PicksRun writeOrderPicks(db::Database& data, const OrderLineRequest& order, const OrderItemContext& item,
                                const QList<items::PickedItem>& picks);

}  // namespace orva::sales
