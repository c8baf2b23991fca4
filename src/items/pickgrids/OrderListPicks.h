#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "items/pickgrids/PickRun.h"
#include "items/pickgrids/PickedDocument.h"
#include "platform/types/Currency.h"
#include "platform/forms/OpenedOn.h"

namespace orva::db {
class Database;
}

namespace orva::items {

// The inventory pick grid `art07i` feeding a supplier order: the quantities
// typed against the rows of the supplier's own purchase list that are that
// supplier's items become lines of the order, written by the order's own
// line check and writer, which the order hands the grid.

// What the supplier order hands the grid: the order, its supplier's list
// (`fornitori.codlif`, a list of `fistini` whose rows are `listi02`) and
// name, the order's entry brought back (told of the lines, as a
// PickedLinesReceiver) when the grid has written them, and the writer.
struct OrderListPickOpening {
  PickedDocument order;
  QString list;
  QString supplier;
  QString backTo;
  PicksWriter write;
};

// The grid as the order opens it; opened again for the order, list and
// supplier it is open on, it is shown as it stands.
class OrderListPickTarget : public OpenedOn<OrderListPickOpening> {
 public:
  virtual bool isOn(const OrderListPickOpening& opening) const = 0;
};

// A supplier's name as the rows of a supplier list hold it (`listi02.desfor`,
// cut to its 35 characters), to find that supplier's rows.
QString listRowSupplier(const QString& name);

// Where the quantities of a list pick grid are typed: the rows of `table`
// (`listi01` for a sale list, `listi02` for a supplier list) of list `list`,
// and of those only the supplier's own when `supplier` is not empty.
struct ListPickRows {
  QString table;
  QString list;
  QString supplier;
};

// The quantities of `typed` other than 0, by row, and the condition that
// reads those rows ("rowid IN (?, ...)"), its values bound in the order of
// `rowsOf` (none when there are none).
QHash<qint64, Currency> typedQuantities(const QList<TypedPick>& typed);
QString typedRowsCondition(const QHash<qint64, Currency>& quantities, QVariantList* rowsOf);

// "Confermi ": every row of `rows` given a quantity other than 0 in `typed`
// (the grid's own, whatever search is on screen), by description, handed
// to `write` as its item, its barcode (`ea1art` of a sale list's row; a
// supplier list's row has none) and its quantity. A typed row no longer
// among `rows` is passed over. The list rows are not written: the
// quantities were never theirs. One transaction: a refusal or failure
// leaves the document as it was.
PicksRun confirmListPicks(db::Database& db, const ListPickRows& rows, const QList<TypedPick>& typed,
                          const PicksWriter& write);

}  // namespace orva::items
