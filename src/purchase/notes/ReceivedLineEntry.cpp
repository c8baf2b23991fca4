#include "purchase/notes/ReceivedLineEntry.h"

#include "app/SharedMessages.h"
#include "documents/PurchaseLine.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"
#include "purchase/counterinvoices/ReceiptMessages.h"
#include "purchase/orders/SupplierLineItem.h"
#include "sales/counter/CounterSaleMessages.h"

namespace orva::purchase {

QString receivedEntryMessage(ReceivedEntryOutcome outcome, ReceivedDocument document) {
  using O = ReceivedEntryOutcome;
  switch (outcome) {
    case O::Written: return {};
    case O::NotNumeric: return kMsgNotNumeric;
    case O::ZeroOrdered: return sales::kMsgCounterOrderedZero;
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
  documents::PurchaseLine line;
  const SupplierLineBoxes& b = e.boxes;
  const struct {
    LineField box;
    const QString* text;
    Currency* value;
  } numbers[] = {
      {LineField::Received, &e.received, &line.received}, {LineField::Ordered, &b.ordered, &line.ordered},
      {LineField::Base, &b.base, &line.baseCost},         {LineField::Discount1, &b.discount1, &line.discount1},
      {LineField::Discount2, &b.discount2, &line.discount2}, {LineField::Discount3, &b.discount3, &line.discount3},
      {LineField::Levy, &b.levy, &line.levy},             {LineField::Finished, &b.finished, &line.finishedCost},
  };
  for (const auto& n : numbers) {
    if (n.text->trimmed().isEmpty()) continue;
    const std::optional<Decimal> v = lineBoxNumber(*n.text);
    if (!v) return {O::NotNumeric, n.box};
    *n.value = v->toCurrency();
  }
  const bool itemLine = !e.item.isEmpty() && !e.item.startsWith(u' ');
  if (itemLine && line.ordered.isZero()) return {O::ZeroOrdered, LineField::Ordered};
  if (e.vatRequired) {
    const std::optional<Decimal> rate = lineBoxNumber(b.vat);
    if (!rate || rate->isZero()) return {O::WrongVat};
  }
  const std::optional<PurchaseItem> item = purchaseItemOf(data, e.item);
  if (!item) return {O::UnknownItem, LineField::Item};
  line.item = e.item;
  line.date = e.date;
  line.unit = itemLine ? e.unit : QStringLiteral(" ");
  line.pack = item->pack;
  line.goodsDiscount = b.goods;
  line.description = e.description;
  line.vat = b.vat;
  line.supplierCode = e.supplierCode;
  line.itemType = item->type;
  line.group = item->group;
  line.ean = e.ean;
  line.supplierName = e.supplierName;
  const ReceivedLineResult written = writeReceivedLine(data, {e.document, e.key, e.lineNo, line}, e.today);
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
