#pragma once

#include <QList>

#include "items/pickgrids/OrderListPicks.h"
#include "purchase/orders/SupplierLineWrite.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// The rows picked in the inventory pick grid written as lines of a supplier
// order, each as the line editor writes a line typed with its item
// (writeSupplierLine: the line check, then the one line writer, after the
// order's last line): the row's item, description, unit, barcode, supplier
// code and VAT code, its list price as the base and the final cost, its
// quantity ordered, nothing received, no sale list priced. `order` gives
// what every line takes of the order (its key, supplier's name and date,
// today). Runs inside the grid's transaction; the first row refused stops
// the run, said in the line editor's words.
items::OrderPicksRun writeSupplierOrderPicks(db::Database& data, const SupplierLineRequest& order,
                                             const QList<items::PickedListRow>& rows);

}  // namespace orva::purchase
