#pragma once

#include <QString>

#include "items/pickgrids/PickRun.h"
#include "items/pickgrids/PickedDocument.h"

namespace orva::db {
class Database;
}

namespace orva::items {

// The multi-item pick grids keep the quantity typed against a sale list row
// in the row itself (`listi01.Colli`) until it is confirmed. A confirmation
// takes every row of list `list` whose quantity is not 0 (whatever search is
// on screen), in description order, numbers its lines on from `numrig`, and
// empties the quantities written. One transaction: a line's packages or
// amount, the document's sums or a row's counters past what an amount holds
// leave everything as it was (OutOfRange).

// Sale: each row becomes a line of the customer order `doc` (`movimenti`)
// as a line typed into the order: an item's sale line at the list price
// (without VAT) with the discount of the order's customer, its total the
// quantity at that price by the order's line rule; the line's packages are the quantity times the row's packaging. The row
// counts the quantity as sold: `qven` up, `qgia` down (an empty counter
// stays empty). The item and its barcodes are not touched.
PickRun appendSaleListPicks(db::Database& db, const QString& list, const PickedDocument& doc, int numrig);

}  // namespace orva::items
