#pragma once

#include <QList>

#include "items/pickgrids/PickRun.h"
#include "purchase/returns/ReturnDocument.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// The pieces picked in the return's barcode grid written as lines of the
// return, each as the entry writes the same item and barcode typed with
// that quantity: read by readReturnItem from the supplier's list (`header`'s
// list), then checked, written and stocked by writeReturnLine as a sale
// line of the return. Runs inside the grid's transaction; the first piece
// refused stops the run, said in the entry's words.
items::PicksRun writeReturnPicks(db::Database& data, const ReturnHeader& header, const QList<items::PickedItem>& picks);

}  // namespace orva::purchase
