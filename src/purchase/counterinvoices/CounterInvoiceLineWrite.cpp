/*
 * Prices a counter-invoice line, writes it with its sale list prices, and deletes one.
 * computeCounterLineCost works on the editor's boxes alone; writeCounterInvoiceLine then takes the
 * request through the check, the received-line write and the price rows, in that order, since the
 * line and the prices both use the numbers and the item the check returns. Writing and deleting
 * hand stock and costs to the received-line functions and translate their outcomes back through
 * outcomeOf.
 */
#include "purchase/counterinvoices/CounterInvoiceLineWrite.h"

#include "documents/AmountMessages.h"
#include "documents/DocumentMessages.h"
#include "documents/DocumentStore.h"
#include "documents/LineCheckVariants.h"
#include "documents/LineWrite.h"
#include "items/pricelists/SalePrice.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"
#include "purchase/counterinvoices/CounterInvoiceEntry.h"
#include "purchase/counterinvoices/CounterInvoiceMessages.h"
#include "purchase/orders/SupplierOrderMessages.h"

namespace orva::purchase {

namespace counter_line_write {

// The list the all-lists write never prices.
const QString kUntouchedList = QStringLiteral("00");

// The refusals of the line check a counter-invoice line names otherwise than the check.
constexpr documents::FaultOutcome<CounterLineOutcome> kFaults[] = {
    {documents::LineFault::BadCost, CounterLineOutcome::NotNumeric},
};

using Numbers = PurchaseLineNumbers;

// A line without an item has no unit; a counter-invoice's lines keep no second unit.
documents::PurchaseLine purchaseLineOf(const SupplierLineRequest& r, const PurchaseItem& item, const Numbers& n) {
  documents::PurchaseLine line = supplierPurchaseLine(r, item, n);
  // The unit is replaced after supplierPurchaseLine has filled the line, so a unit that came with
  // the request does not survive on a line without an item.
  if (item.code.isEmpty()) line.unit = QStringLiteral(" ");
  line.secondUnit = false;
  return line;
}

// Shared by the write and the deletion. Failed leaves the switch for the return below it, so a
// value without a case of its own also ends as Failed and never as Written.
CounterLineOutcome outcomeOf(ReceivedLineOutcome o) {
  switch (o) {
    case ReceivedLineOutcome::Written: return CounterLineOutcome::Written;
    case ReceivedLineOutcome::NoDocument: return CounterLineOutcome::NoDocument;
    case ReceivedLineOutcome::Locked: return CounterLineOutcome::Locked;
    case ReceivedLineOutcome::ItemsDiffer: return CounterLineOutcome::ItemsDiffer;
    case ReceivedLineOutcome::OutOfRange: return CounterLineOutcome::OutOfRange;
    case ReceivedLineOutcome::Failed: break;
  }
  return CounterLineOutcome::Failed;
}

}  // namespace counter_line_write

// The two checks made first leave the boxes untouched when they refuse, and they fix which box is
// named first when several are wrong.
LineCostRefusal computeCounterLineCost(SupplierLineBoxes& boxes, const QString& received) {
  if (!lineBoxNumber(boxes.base)) return documents::numberRefusal(LineField::Base, boxes.base);
  if (!lineBoxNumber(received)) return documents::numberRefusal(LineField::Received, received);
  // The rule's last check, the ordered quantity's, is the received one's here.
  SupplierLineBoxes checked = boxes;
  // The shared rule knows only an ordered quantity, so the received one stands in for it on a
  // copy, and a refusal of that box is renamed to the box the user sees.
  checked.ordered = received;
  LineCostRefusal refused = computeLineCost(checked);
  if (refused == LineField::Ordered) refused.box = LineField::Received;
  // The user's own ordered quantity goes back before the copy replaces the boxes, otherwise the
  // received one would overwrite it. The copy is taken over on a refusal too, with whatever the
  // rule has changed by then.
  checked.ordered = boxes.ordered;
  boxes = checked;
  return refused;
}

std::optional<QList<SaleListPrices>> everySaleListPrices(db::Database& data, const Decimal& cost, const QString& vat,
                                                         const QString& referenceList, const Decimal& typedMarkup,
                                                         const Decimal& typedWithVat) {
  QList<SaleListPrices> out;
  // The rate is rounded to a whole number before it is compared with zero and 50 below, so a code
  // whose rate rounds to zero takes the typed price with VAT.
  const Decimal rate = items::codeVatRate(vat, items::CodeRate::AsWritten).rounded(0);
  auto lists = db::Recordset::query(
      data, QStringLiteral("SELECT codlis, dsclistino, perce FROM listini ORDER BY codlis"), {});
  for (; !lists.eof(); lists.moveNext()) {
    SaleListPrices p;
    p.list = lists.text(QStringLiteral("codlis"));
    if (p.list.trimmed() == counter_line_write::kUntouchedList) continue;
    p.listName = lists.text(QStringLiteral("dsclistino"));
    // List codes are compared trimmed, so "01 " in the table still matches a reference of "01".
    // For that list the stored `perce` is ignored in favour of the typed markup.
    p.markup = p.list.trimmed() == referenceList.trimmed() ? typedMarkup : lists.decimal(QStringLiteral("perce"));
    // Without a markup the cost passes through unrounded; only a marked-up price is rounded to
    // cents here.
    p.price = p.markup.isZero() ? cost : items::markedUp(cost, p.markup).rounded(2);
    if (rate.isZero()) {
      p.withVat = typedWithVat;
    } else {
      // At a rate of 50 a price of 12.31 takes no VAT and is only raised to the next five cents,
      // 12.35. Below 50 the VAT is added and rounded to cents first, then raised the same way.
      const Decimal withVat = rate >= Decimal(50) ? p.price : items::withVat(p.price, rate).rounded(2);
      p.withVat = items::raiseToCentStep(withVat, items::CentStep::Five);
    }
    out << p;
  }
  // A failed read can end the loop just as the last row does, so the error is checked afterwards:
  // no value means the read failed, an empty list that there was no list to price.
  if (!lists.lastError().isEmpty()) return std::nullopt;
  return out;
}

QString counterLineMessage(const CounterLineResult& result) {
  switch (result.outcome) {
    case CounterLineOutcome::Written: return {};
    case CounterLineOutcome::NotNumeric: return lineCostMessage({result.box, result.fault});
    case CounterLineOutcome::UnknownVat: return documents::kMsgUnknownVat;
    case CounterLineOutcome::UnknownItem: return kMsgUnknownItem;
    case CounterLineOutcome::NoDocument: return documents::kMsgDocumentGone;
    case CounterLineOutcome::Locked: return kMsgCounterInvoiceLocked;
    case CounterLineOutcome::ItemsDiffer: return kMsgItemsDiffer;
    case CounterLineOutcome::OutOfRange: return documents::kMsgAmountOutOfRange;
    case CounterLineOutcome::Failed: break;
  }
  return kMsgCounterInvoiceWriteFailed;
}

namespace counter_line_write {

// An empty markup, sale price or price with VAT shows "0".
CounterLineResult checkAndWrite(db::Database& data, SupplierLineRequest& r) {
  using Outcome = CounterLineOutcome;
  // The zeros are put into the caller's own request, so they stay in its boxes even when the line
  // is then refused.
  CounterLineResult result;
  for (QString* zero : {&r.boxes.markup, &r.boxes.price, &r.boxes.priceWithVat})
    if (zero->trimmed().isEmpty()) *zero = QStringLiteral("0");
  // The item is read inside the transaction that writes: an item another
  // user deletes meanwhile is either seen gone here, or finds this line
  // using it and is refused.
  const std::optional<documents::CheckedLine> checked =
      checkSupplierLine(data, documents::kCounterInvoiceLineCheck, r, kFaults, result);
  if (!checked) return result;
  const Numbers& n = checked->costs;
  const PurchaseItem& item = checked->bought;
  ReceivedLineWrite write;
  write.document = ReceivedDocument::CounterInvoice;
  write.key = r.key;
  write.lineNo = r.lineNo;
  write.newLineNumber = r.newLineNumber;
  write.line = purchaseLineOf(r, item, n);
  const ReceivedLineResult written = writeReceivedLine(data, write, r.today);
  if (written.outcome != ReceivedLineOutcome::Written) return {outcomeOf(written.outcome)};
  // A line without an item has nothing to price, whatever lists were chosen. The line is already
  // written here, so a failure from this point on relies on the surrounding transaction to undo
  // it.
  if (r.lists != SalePriceLists::None && !item.code.isEmpty()) {
    QList<SaleListPrices> prices;
    if (r.lists == SalePriceLists::Reference) {
      prices << referenceListPrices(r, n);
    } else {
      const std::optional<QList<SaleListPrices>> every =
          everySaleListPrices(data, n.finished, r.boxes.vat, r.referenceList, n.markup, n.withVat);
      if (!every) return {Outcome::Failed};
      prices = *every;
    }
    const bool keepNames = r.lists == SalePriceLists::All;
    for (const SaleListPrices& p : std::as_const(prices))
      if (!writeSaleListRow(data, r, item, p, keepNames)) return {Outcome::Failed};
  }
  return {Outcome::Written, LineField::None, written.lineNo};
}

}  // namespace counter_line_write

// The second argument is the outcome reported when the transaction itself fails.
CounterLineResult writeCounterInvoiceLine(db::Database& data, SupplierLineRequest& r) {
  return documents::checkAndWriteAsOne<CounterLineResult>(data, CounterLineOutcome::Failed,
                                                          [&] { return counter_line_write::checkAndWrite(data, r); });
}

}  // namespace orva::purchase

namespace orva::purchase {

// The state is read inside the transaction that deletes, and the early returns leave without
// committing.
CounterLineOutcome deleteCounterInvoiceLine(db::Database& data, const documents::DocumentKey& key, int lineNo,
                                            const QDate& today) {
  using Outcome = CounterLineOutcome;
  db::Transaction tx(data);
  const CounterInvoiceState state = readCounterInvoiceState(data, key, today);
  if (!state.exists) return Outcome::NoDocument;
  if (state.locked) return Outcome::Locked;
  documents::DocumentStore store(data, documents::kCounterInvoices);
  std::optional<db::Recordset> line = store.line(key, lineNo);
  // A null or zero `numbol` means the line came from no delivery note. A line that is not found
  // also takes the received-line deletion, whose outcome then decides.
  const bool fromNote = line && !line->isNull(QStringLiteral("numbol")) && line->number(QStringLiteral("numbol")) != 0;
  // The recordset is released before the row it was reading is deleted.
  line.reset();
  if (fromNote) {
    if (!store.deleteLine(key, lineNo)) return Outcome::Failed;
  } else if (const ReceivedLineOutcome o = deleteReceivedLine(data, ReceivedDocument::CounterInvoice, key, lineNo, today);
             o != ReceivedLineOutcome::Written) {
    return counter_line_write::outcomeOf(o);
  }
  return tx.commit() ? Outcome::Written : Outcome::Failed;
}

}  // namespace orva::purchase
