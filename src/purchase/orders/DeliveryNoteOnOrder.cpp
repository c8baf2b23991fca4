/*
 * Records a supplier's delivery note on its order and brings the delivered goods into stock.
 * `recordDeliveryNote` owns the transaction: it checks the order, writes the header, then has
 * `receiveOrderGoods` book the lines, and commits only if all of it succeeded. The outcome is
 * turned into a message for the user at the end.
 */
#include "purchase/orders/DeliveryNoteOnOrder.h"

#include "documents/AmountMessages.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentTypes.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "documents/PurchaseLine.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "purchase/counterinvoices/ReceiptMessages.h"
#include "purchase/orders/SupplierOrderState.h"

namespace orva::purchase {

// Opens no transaction of its own, so lines booked before a failing one are undone only if the
// caller holds one and does not commit. The first failed write is returned as it is, keeping its
// out-of-range mark for the caller.
documents::StockWrite receiveOrderGoods(db::Database& data, const documents::DocumentKey& order,
                                        const QString& stockSwitch, bool updatesCosts, const QDate& today) {
  using namespace documents;
  const ReceiptTerms receipt{updatesCosts, today};
  DocumentStore orders(data, kSupplierOrders);
  for (auto line = orders.lines(order); !line.eof(); line.moveNext()) {
    // A line with no delivered quantity moves no stock and leaves its item's cost alone. With
    // quantities 5, 0 and 2, only the first and third lines go on.
    if (line.money(QStringLiteral("quanci")).isZero()) continue;
    if (const StockWrite received = bringInLineStock(data, kSupplierOrderVariants, line, stockSwitch, receipt);
        !received)
      return received;
    // Only item lines name an item to update.
    if (!storedReceivedStock(line)) continue;
    const Currency cost = line.money(QStringLiteral("costof"));
    if (const StockWrite costs = updateItemCost(
            data, storedItemCostUpdate(line, stockSwitch, updatesCosts, Currency(), cost, DiscountOrder::Crossed));
        !costs)
      return costs;
  }
  return true;
}

DeliveryNoteRecording recordDeliveryNote(db::Database& data, const documents::DocumentKey& order,
                                         const DeliveryNoteOnOrder& note, const QDate& today) {
  using namespace documents;
  db::Transaction tx(data);
  // Read before the header is saved, because that save marks the order fulfilled. The check keeps
  // a second note from bringing the same goods in twice.
  const SupplierOrderState state = readSupplierOrderState(data, order, today);
  if (!state.exists) return DeliveryNoteRecording::NoOrder;
  if (state.fulfilled()) return DeliveryNoteRecording::Fulfilled;
  const QString type = doccode::kDdtAcq;
  FieldValues header;
  header.set(QStringLiteral("datbol"), QVariant(note.date))
      .set(QStringLiteral("numbol"), note.number)
      .set(QStringLiteral("peso"), note.weight)
      .set(QStringLiteral("colli"), note.packages)
      .set(QStringLiteral("causa"), note.causale.left(25))
      .set(QStringLiteral("spese"), note.expenses)
      .set(QStringLiteral("note"), note.note)
      .set(QStringLiteral("fl1ts"), supplier_order::kFulfilled)
      .set(QStringLiteral("fl2ts"), supplier_order::kNoteRecorded)
      .set(QStringLiteral("tipodoc"), type.leftJustified(13));
  if (!DocumentStore(data, kSupplierOrders).saveHeader(order, header)) return DeliveryNoteRecording::Failed;
  const std::optional<DocumentType> noteType = readDocumentType(data, type);
  // A document type without a record gives an empty switch and does not stop the recording.
  const QString stockSwitch = noteType ? noteType->stock.toString() : QString();
  // Whether costs are updated comes from the state read at the start, not from the header just
  // written.
  if (const StockWrite received = receiveOrderGoods(data, order, stockSwitch, state.receipt.updatesCosts, today);
      !received)
    return received.outOfRange ? DeliveryNoteRecording::OutOfRange : DeliveryNoteRecording::Failed;
  return tx.commit() ? DeliveryNoteRecording::Recorded : DeliveryNoteRecording::Failed;
}

QString deliveryNoteRecordingMessage(DeliveryNoteRecording outcome) {
  // There is no default case, so a compiler can warn when a new outcome is left out. Success gives
  // an empty text, and a plain failure falls through to the general write message.
  switch (outcome) {
    case DeliveryNoteRecording::Recorded: return {};
    case DeliveryNoteRecording::NoOrder: return kMsgReceiptOrderMissing;
    case DeliveryNoteRecording::Fulfilled: return kMsgOrderAlreadyFulfilled;
    case DeliveryNoteRecording::OutOfRange: return documents::kMsgAmountOutOfRange;
    case DeliveryNoteRecording::Failed: break;
  }
  return kMsgReceiptWriteFailed;
}

}  // namespace orva::purchase
