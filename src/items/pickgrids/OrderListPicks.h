#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "items/pickgrids/PickRun.h"
#include "items/pickgrids/PickedDocument.h"
#include "platform/forms/OpenedOn.h"
#include "platform/types/Currency.h"
#include "platform/types/Decimal.h"

namespace orva::db {
class Database;
}

namespace orva::items {

// The inventory pick grid `art07i` feeding a supplier order: the quantities
// typed against the rows of a list become lines of the order, written by
// the order's own line check and writer, which the order hands the grid.

// One row of the list with a quantity, as the grid hands it to the order.
struct PickedListRow {
  qint64 row = 0;     // the row's place in `listi01`
  Currency quantity;  // `Colli`, never 0
  QString item;       // `codart`
  QString description, unit, vat, ean, supplierCode;  // `desart`, `umart`, `ivart`, `ea1art`, `codafo`
  Decimal price;      // `przart`, the list price
};

// How the order took the rows: written, or not; a row its line check
// refused is said in the order's own words (`refusal`).
struct OrderPicksRun {
  PickOutcome outcome = PickOutcome::Failed;
  int lines = 0;  // lines written
  QString refusal = {};
};

// The order's writer of the rows, run inside the grid's transaction.
using OrderPicksWriter = std::function<OrderPicksRun(db::Database&, const QList<PickedListRow>&)>;

// What the supplier order hands the grid: the order, the list whose rows
// the grid offers, the order's entry brought back (told of the lines, as a
// PickedLinesReceiver) when the grid has written them, and the writer.
struct OrderListPickOpening {
  PickedDocument order;
  QString list;
  QString backTo;
  OrderPicksWriter write;
};

// The grid as the order opens it.
using OrderListPickTarget = OpenedOn<OrderListPickOpening>;

// "Confermi ": every row of list `list` whose quantity is not 0 (whatever
// search is on screen), by description, handed to `write`; once written
// their quantities are emptied. One transaction: a refusal or failure
// leaves the order and the rows as they were.
OrderPicksRun confirmOrderListPicks(db::Database& db, const QString& list, const OrderPicksWriter& write);

}  // namespace orva::items
