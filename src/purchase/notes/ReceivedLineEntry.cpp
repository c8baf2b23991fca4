#include "purchase/notes/ReceivedLineEntry.h"

#include "app/SharedMessages.h"
#include "documents/DocumentMessages.h"
#include "documents/PurchaseLine.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"
#include "purchase/counterinvoices/ReceiptMessages.h"
#include "purchase/orders/SupplierLineItem.h"
#include "purchase/orders/SupplierLineWrite.h"

namespace orva::purchase {

QString receivedEntryMessage(const ReceivedEntryResult& result, ReceivedDocument document) {
  using O = ReceivedEntryOutcome;
  switch (result.outcome) {
    case O::Written: return {};
    case O::NotNumeric: return lineCostMessage({result.box, result.fault});
    case O::ZeroOrdered: return documents::kMsgOrderedZero;
    case O::WrongVat: return kMsgVatCodeWrong;
    case O::UnknownItem: return kMsgUnknownItem;
    case O::ItemsDiffer: return kMsgItemsDiffer;
    case O::Locked:
      switch (document) {
        case ReceivedDocument::Order: return kMsgOrderFulfilledLocked;
        case ReceivedDocument::Note: return kMsgSupplierNoteInvoiced;
        case ReceivedDocument::CounterInvoice: return kMsgCounterInvoiceLineLocked;
      }
      break;
    case O::NoDocument:
    case O::Failed: break;
  }
  return kMsgReceiptWriteFailed;
}

ReceivedEntryResult writeReceivedEntry(db::Database& data, const ReceivedLineEntry& e) {
  using O = ReceivedEntryOutcome;
  if (e.lockFirst && receivedDocumentLocked(data, e.document, e.key, e.today)) return {O::Locked};
  const SupplierLineBoxes& b = e.boxes;
  PurchaseLineNumbers n;
  const struct {
    LineField box;
    const QString* text;
    Decimal* value;
  } numbers[] = {
      {LineField::Received, &e.received, &n.received},    {LineField::Ordered, &b.ordered, &n.ordered},
      {LineField::Base, &b.base, &n.base},                {LineField::Discount1, &b.discount1, &n.discount1},
      {LineField::Discount2, &b.discount2, &n.discount2}, {LineField::Discount3, &b.discount3, &n.discount3},
      {LineField::Levy, &b.levy, &n.levy},                {LineField::Finished, &b.finished, &n.finished},
  };
  for (const auto& box : numbers) {
    if (box.text->trimmed().isEmpty()) continue;
    const std::optional<Decimal> v = lineBoxNumber(*box.text);
    if (!v) return {O::NotNumeric, box.box};
    *box.value = *v;
  }
  const bool itemLine = e.itemKind && !e.item.isEmpty() && !e.item.startsWith(u' ');
  if (itemLine && (b.ordered.trimmed().isEmpty() || (e.zeroOrderedRefused && n.ordered.isZero())))
    return {O::ZeroOrdered, LineField::Ordered};
  if (e.vatRequired) {
    const std::optional<Decimal> rate = lineBoxNumber(b.vat);
    if (!rate || rate->isZero()) return {O::WrongVat};
  }
  documents::PurchaseLine line;
  line.received = n.received.toCurrency();
  line.ordered = n.ordered.toCurrency();
  line.amountOn = e.amountOn;
  const bool onReceived = e.amountOn == documents::AmountQuantity::Received || !line.received.isZero();
  const LineField quantityBox = onReceived ? LineField::Received : LineField::Ordered;
  if (const LineCostRefusal refused = checkPurchaseLineNumbers(n, line.amountQuantity(), quantityBox))
    return {O::NotNumeric, refused.box, 0, refused.fault};
  // A line of the kind that reads no item has none to look for.
  const std::optional<PurchaseItem> item = purchaseItemOf(data, e.itemKind ? e.item : QString());
  if (!item) return {O::UnknownItem, LineField::Item};
  line.item = e.item;
  line.date = e.date;
  line.unit = itemLine ? e.unit : e.unitWithoutItem;
  line.secondUnitTyped = e.secondUnit;
  line.pack = item->pack;
  line.baseCost = n.base;
  line.discount1 = n.discount1.toCurrency();
  line.discount2 = n.discount2.toCurrency();
  line.discount3 = n.discount3.toCurrency();
  line.goodsDiscount = b.goods;
  line.finishedCost = n.finished;
  line.levy = n.levy.toCurrency();
  line.description = e.description;
  line.vat = b.vat;
  line.supplierCode = e.supplierCode;
  line.itemType = item->type;
  line.group = item->group;
  line.ean = e.ean;
  line.supplierName = e.supplierName;
  ReceivedLineWrite write{e.document, e.key, e.stored ? e.lineNo : 0, e.lineNo, line};
  const ReceivedLineResult written = writeReceivedLine(data, write, e.today);
  switch (written.outcome) {
    case ReceivedLineOutcome::Written: return {O::Written, LineField::None, written.lineNo};
    case ReceivedLineOutcome::NoDocument: return {O::NoDocument};
    case ReceivedLineOutcome::Locked: return {O::Locked};
    case ReceivedLineOutcome::ItemsDiffer: return {O::ItemsDiffer, LineField::Item};
    case ReceivedLineOutcome::Failed: break;
  }
  return {O::Failed};
}

}  // namespace orva::purchase
