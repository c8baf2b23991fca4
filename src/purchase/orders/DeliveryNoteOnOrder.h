#pragma once

#include <QDate>
#include <QString>

#include "documents/DocumentTables.h"
#include "documents/StockMoves.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// The supplier's delivery note as the user records it on an order ("Crea
// Bolla").
struct DeliveryNoteOnOrder {
  QString number;   // numbow: the supplier's own number
  QDate date;       // datbolw
  Currency weight;  // pesow
  Currency packages;  // colliw
  Currency expenses;  // spesew
  QString causale;  // dcausel, the transport causale's description
  QString note;     // notew
};

enum class DeliveryNoteRecording {
  Recorded,
  NoOrder,    // the order is not on file: nothing written
  Fulfilled,  // the order's goods are in already: nothing written
  OutOfRange, // a stock counter or value the goods move would pass what an amount holds: nothing written
  Failed,     // the store refused: nothing written
};

// Records the supplier's delivery note on order `order`, in one
// transaction: the note's data on the header, which becomes fulfilled
// ("E") with its note recorded ("B") and of type "DDTACQ"; then, when that
// type moves stock, every line's received quantity comes into stock at its
// final cost (valued for a supplier that updates costs) and the item takes
// the line's costs, its discounts crossed. The order's state is read from
// its header inside the transaction, so a fulfilled order is refused and
// never written again without its stock.
DeliveryNoteRecording recordDeliveryNote(db::Database& data, const documents::DocumentKey& order,
                                         const DeliveryNoteOnOrder& note, const QDate& today);

// The sentence the clerk is told of a note not recorded; empty when it was.
QString deliveryNoteRecordingMessage(DeliveryNoteRecording outcome);

// The order's goods: each item line's received quantity in, at its final
// cost, and the line's costs copied into the item with its discounts
// crossed (a cost update of no quantity), by `stockSwitch`. Runs inside
// the caller's transaction; false when it wrote nothing (StockMoves.h):
// the store refused, or a counter would leave the range.
documents::StockWrite receiveOrderGoods(db::Database& data, const documents::DocumentKey& order,
                                        const QString& stockSwitch, bool updatesCosts, const QDate& today);

}  // namespace orva::purchase
