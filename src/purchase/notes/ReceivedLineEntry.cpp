/*
 * Takes a received line from its editor's boxes to the store and turns the outcome into a sentence
 * for the user. writeReceivedEntry runs checkAndWrite as one unit: the document's rule is picked,
 * the boxes go through the shared line check, and a PurchaseLine is filled from the checked
 * numbers and handed to writeReceivedLine. A refusal from either stage comes back as a
 * ReceivedEntryOutcome, which receivedEntryMessage puts into words.
 */
#include "purchase/notes/ReceivedLineEntry.h"

#include "app/SharedMessages.h"
#include "documents/AmountMessages.h"
#include "documents/DocumentMessages.h"
#include "documents/LineCheckVariants.h"
#include "documents/LineWrite.h"
#include "documents/PurchaseLine.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"
#include "purchase/counterinvoices/ReceiptMessages.h"
#include "purchase/orders/SupplierLineItem.h"
#include "purchase/orders/SupplierLineWrite.h"

namespace orva::purchase {

QString receivedEntryMessage(const ReceivedEntryResult& result, ReceivedDocument document) {
  using O = ReceivedEntryOutcome;
  // The Locked case picks its sentence by document kind; Failed leaves the switch for the general
  // sentence at the end.
  switch (result.outcome) {
    case O::Written: return {};
    case O::NotNumeric: return lineCostMessage({result.box, result.fault});
    case O::ZeroOrdered: return documents::kMsgOrderedZero;
    case O::WrongVat: return kMsgVatCodeWrong;
    case O::UnknownVat: return documents::kMsgUnknownVat;
    case O::UnknownItem: return kMsgUnknownItem;
    case O::ItemsDiffer: return kMsgItemsDiffer;
    case O::OutOfRange: return documents::kMsgAmountOutOfRange;
    case O::Locked:
      switch (document) {
        case ReceivedDocument::Order: return kMsgOrderFulfilledLocked;
        case ReceivedDocument::Note: return kMsgSupplierNoteInvoiced;
        case ReceivedDocument::CounterInvoice: return kMsgCounterInvoiceLineLocked;
      }
      break;
    case O::NoDocument: return documents::kMsgDocumentGone;
    case O::Failed: break;
  }
  return kMsgReceiptWriteFailed;
}

namespace received_entry {

// The refusals of the line check a received line names otherwise than the check.
constexpr documents::FaultOutcome<ReceivedEntryOutcome> kFaults[] = {
    {documents::LineFault::BadCost, ReceivedEntryOutcome::NotNumeric},
    {documents::LineFault::ZeroQuantity, ReceivedEntryOutcome::ZeroOrdered},
    {documents::LineFault::BadVatRate, ReceivedEntryOutcome::WrongVat},
};

// Note leaves the switch, so its rule is also what a value outside the enum would get.
const documents::LineCheckRule& ruleOf(ReceivedDocument document) {
  switch (document) {
    case ReceivedDocument::Order: return documents::kReceivedOrderLineCheck;
    case ReceivedDocument::CounterInvoice: return documents::kReceivedCounterInvoiceLineCheck;
    case ReceivedDocument::Note: break;
  }
  return documents::kReceivedNoteLineCheck;
}

// The line as the line check reads it; a line of the kind that reads no
// item has none to look for.
documents::LineCheckRequest lineCheck(db::Database& data, const ReceivedLineEntry& e) {
  const SupplierLineBoxes& b = e.boxes;
  documents::LineCheckRequest check;
  // Only the line's kind makes it a text line here; an "AR" line with an empty item code still
  // goes to the check as an item line.
  check.textLine = !e.itemKind;
  check.item = e.item;
  check.vat = b.vat;
  check.key = e.key;
  // The order is positional: received comes before ordered, then the costs. The goods discount is
  // not among these boxes; checkAndWrite copies it from the entry.
  check.boxes = {e.received, b.ordered, b.base, b.discount1, b.discount2, b.discount3, b.levy, b.finished, {}, {}, {}};
  check.zeroOrderedRefused = e.zeroOrderedRefused;
  // The lock is looked up for every kind; the rule decides whether the check acts on it.
  // writeReceivedLine reads it again before writing.
  if (receivedDocumentLocked(data, e.document, e.key, e.today)) check.lock = documents::DocumentLock::Locked;
  return check;
}

ReceivedEntryResult checkAndWrite(db::Database& data, const ReceivedLineEntry& e) {
  using O = ReceivedEntryOutcome;
  const documents::LineCheckRule& rule = ruleOf(e.document);
  ReceivedEntryResult result;
  const documents::CheckedLine checked = documents::checkLine(data, rule, lineCheck(data, e));
  if (documents::takeRefusal(result, kFaults, checked)) {
    // Names the item box, so the editor can tell which box was refused.
    if (result.outcome == O::UnknownItem) result.box = LineField::Item;
    return result;
  }
  const PurchaseLineNumbers& n = checked.costs;
  const PurchaseItem& item = checked.bought;
  const SupplierLineBoxes& b = e.boxes;
  // A code starting with a blank counts as no item: "A12" takes the entry's unit, while "" or "
  // A12" takes unitWithoutItem, as does any line not of the item kind.
  const bool itemLine = e.itemKind && !e.item.isEmpty() && !e.item.startsWith(u' ');
  documents::PurchaseLine line;
  line.received = n.received.toCurrency();
  line.ordered = n.ordered.toCurrency();
  line.amountOn = rule.amountOn;
  line.item = e.item;
  line.date = e.date;
  line.unit = itemLine ? e.unit : e.unitWithoutItem;
  line.secondUnitTyped = e.secondUnit;
  line.pack = item.pack;
  line.baseCost = n.base;
  line.discount1 = n.discount1.toCurrency();
  line.discount2 = n.discount2.toCurrency();
  line.discount3 = n.discount3.toCurrency();
  line.goodsDiscount = b.goods;
  line.finishedCost = n.finished;
  line.levy = n.levy.toCurrency();
  line.description = e.description;
  line.vat = checked.vat;  // as the table writes it
  line.supplierCode = e.supplierCode;
  line.itemType = item.type;
  line.group = item.group;
  line.ean = e.ean;
  line.supplierName = e.supplierName;
  ReceivedLineWrite write{e.document, e.key, e.stored ? e.lineNo : 0, e.lineNo, line};
  const ReceivedLineResult written = writeReceivedLine(data, write, e.today);
  switch (written.outcome) {
    // The number reported is the one the write gave the line, not the one the editor asked for.
    case ReceivedLineOutcome::Written: return {O::Written, LineField::None, written.lineNo};
    case ReceivedLineOutcome::NoDocument: return {O::NoDocument};
    case ReceivedLineOutcome::Locked: return {O::Locked};
    case ReceivedLineOutcome::ItemsDiffer: return {O::ItemsDiffer, LineField::Item};
    case ReceivedLineOutcome::OutOfRange: return {O::OutOfRange};
    case ReceivedLineOutcome::Failed: break;
  }
  return {O::Failed};
}

}  // namespace received_entry

ReceivedEntryResult writeReceivedEntry(db::Database& data, const ReceivedLineEntry& entry) {
  // Sharing one transaction keeps the document from changing between the check and the write that
  // relies on it.
  return documents::checkAndWriteAsOne<ReceivedEntryResult>(
      data, ReceivedEntryOutcome::Failed, [&] { return received_entry::checkAndWrite(data, entry); });
}

}  // namespace orva::purchase
