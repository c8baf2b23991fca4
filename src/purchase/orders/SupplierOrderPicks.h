#pragma once

#include <QList>

#include "items/pickgrids/PickRun.h"
#include "purchase/orders/SupplierLineWrite.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// The items picked in the inventory pick grid written as lines of a
// supplier order, each as the line editor writes the same item typed with
// that ordered quantity: loaded by loadLineItem from the supplier's own list
// (`supplierList`, its `codlif`: the card's description, VAT, codes, unit and
// first barcode, the list row's base cost, discounts, goods discount and
// levy), its cost computed by computeLineCost as the editor's "Conferma"
// does, then checked and written by writeSupplierLine; nothing received, no
// sale list priced. `order` gives what every line takes of the order (its
// key, supplier's name and date, today). Runs inside the grid's
// transaction; the first item refused stops the run, said in the line
// editor's words.
items::PicksRun writeSupplierOrderPicks(db::Database& data, const SupplierLineRequest& order,
                                        const QString& supplierList, const QList<items::PickedItem>& picks);

}  // namespace orva::purchase
