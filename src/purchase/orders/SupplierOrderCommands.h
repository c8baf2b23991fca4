#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

#include "documents/DocumentTables.h"
#include "documents/HeldDocument.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// The commands of the supplier-order entry that act on the whole order,
// each one transaction: all of it is done, or nothing.

// Each reads the order inside its transaction: one the form holds stored
// that another user deleted meanwhile is refused (DocumentGone), nothing
// written.
enum class SupplierOrderChange { Done, DocumentGone, Failed };

enum class SupplierOrderDeletion {
  Deleted,
  Fulfilled,  // its goods were received: it stays
  DocumentGone,
  Failed,
};

// "Elimina Ordine": the header, the lines and the lines' splits over
// barcodes (`ordean`) go, so a number given again finds nothing of them;
// the counter comes back by one when the order held its last number. An
// order the form holds no header of (`held` not stored) still loses its
// lines. An open order has moved no stock, so none moves.
SupplierOrderDeletion deleteSupplierOrder(db::Database& data, const documents::HeldDocument& held);

// "Confermi tutte le quantità": every line with nothing received (0)
// receives what was ordered, its received packages those ordered; the
// amount of every line is its final cost x its received quantity, or the
// ordered one while it has received none. A line whose received quantity
// is Null is left unconfirmed. The goods move as every line write moves
// them: only once the order is fulfilled.
// With `splits` the lines' splits over barcodes (`ordean`) are confirmed
// too, in the same transaction: a row with nothing confirmed takes what
// it ordered.
enum class SplitConfirmation { Untouched, Confirmed };
SupplierOrderChange confirmAllQuantities(db::Database& data, const documents::DocumentKey& key, const QDate& today,
                                         SplitConfirmation splits = SplitConfirmation::Untouched);

// The lot a line of order `number` is given: the number in five digits and
// the line in three ("00012003"), longer when they need more digits.
QString orderLineLot(int32_t number, int line);

// "Creazione Lotti": every line whose lot is an empty text takes
// orderLineLot(); a lot already given, or Null, stays.
SupplierOrderChange createOrderLots(db::Database& data, const documents::DocumentKey& key);

}  // namespace orva::purchase
