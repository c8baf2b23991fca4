#include "purchase/orders/DeliveryNoteOnOrder.h"

#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentTypes.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "documents/PurchaseLine.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "purchase/orders/SupplierOrderState.h"

namespace orva::purchase {

bool receiveOrderGoods(db::Database& data, const documents::DocumentKey& order, const QString& stockSwitch,
                       bool updatesCosts, const QDate& today) {
  using namespace documents;
  const ReceiptTerms receipt{updatesCosts, today};
  DocumentStore orders(data, kSupplierOrders);
  for (auto line = orders.lines(order); !line.eof(); line.moveNext()) {
    if (line.money(QStringLiteral("quanci")).isZero()) continue;
    if (!bringInLineStock(data, kSupplierOrderVariants, line, stockSwitch, receipt)) return false;
    // Only item lines name an item to update.
    if (!storedReceivedStock(line)) continue;
    const Currency cost = line.money(QStringLiteral("costof"));
    if (!updateItemCost(data, storedItemCostUpdate(line, stockSwitch, updatesCosts, Currency(), cost,
                                                   DiscountOrder::Crossed)))
      return false;
  }
  return true;
}

DeliveryNoteRecording recordDeliveryNote(db::Database& data, const documents::DocumentKey& order,
                                         const DeliveryNoteOnOrder& note, const QDate& today) {
  using namespace documents;
  db::Transaction tx(data);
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
  const QString stockSwitch = noteType ? noteType->stock.toString() : QString();
  if (!receiveOrderGoods(data, order, stockSwitch, state.receipt.updatesCosts, today))
    return DeliveryNoteRecording::Failed;
  return tx.commit() ? DeliveryNoteRecording::Recorded : DeliveryNoteRecording::Failed;
}

}  // namespace orva::purchase
