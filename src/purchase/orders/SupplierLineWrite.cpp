/*
 * Checks, writes and deletes one line of a supplier order, together with the stock and the
 * sale-list rows that hang on it. writeSupplierLine runs checkAndWrite through
 * documents::checkAndWriteAsOne: the line is checked, the order's state read, the sale prices
 * worked out, the line written, and last the rows of the sale lists. deleteSupplierLine opens its
 * own transaction and takes the line's stock back before removing it. Outcomes travel as values,
 * and supplierLineMessage turns a write's outcome into the text for the clerk.
 */
#include "purchase/orders/SupplierLineWrite.h"

#include <QList>
#include <optional>

#include "app/SharedMessages.h"
#include "documents/AmountMessages.h"
#include "documents/DocumentMessages.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LineCheckVariants.h"
#include "documents/LineWrite.h"
#include "documents/LineWriter.h"
#include "documents/PurchaseLine.h"
#include "items/barcodes/OrderSplit.h"
#include "items/pricelists/SalePrice.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"
#include "purchase/orders/SupplierLineItem.h"
#include "purchase/orders/SupplierOrderMessages.h"
#include "purchase/orders/SupplierOrderState.h"

namespace orva::purchase {

namespace supplier_line_write {

using LineItem = PurchaseItem;
using ListPrices = SaleListPrices;

// The refusals of the line check a supplier line names otherwise than the check.
constexpr documents::FaultOutcome<SupplierLineOutcome> kFaults[] = {
    {documents::LineFault::BadCost, SupplierLineOutcome::NotNumeric},
};

using Numbers = PurchaseLineNumbers;


// The prices of every sale list: the final cost marked up by the list's
// markup (a list without one sells at the cost), plus the VAT the line's
// code carries in itself (none from 50; a code without a number leaves the
// price with VAT as the box shows it). No step of cents.
std::optional<QList<ListPrices>> everyListPrices(db::Database& data, const SupplierLineRequest& r,
                                                 const Numbers& n) {
  QList<ListPrices> out;
  const Decimal vat = items::codeVatRate(r.boxes.vat, items::CodeRate::AsWritten);
  auto lists = db::Recordset::query(data, QStringLiteral("SELECT codlis, dsclistino, perce FROM listini ORDER BY codlis"),
                                    {});
  for (; !lists.eof(); lists.moveNext()) {
    ListPrices p;
    p.list = lists.text(QStringLiteral("codlis"));
    p.listName = lists.text(QStringLiteral("dsclistino"));
    p.markup = lists.decimal(QStringLiteral("perce"));
    p.price = p.markup.isZero() ? n.finished : items::markedUp(n.finished, p.markup).rounded(2);
    // At 22 a price of 9.39 gives 11.4558 and stays at 11.46, where computeLineCost would go on to
    // 11.50.
    if (vat.isZero()) p.withVat = n.withVat;
    else if (vat >= Decimal(50)) p.withVat = p.price;
    else p.withVat = items::withVat(p.price, vat).rounded(2);
    out << p;
  }
  // Checked after the loop, since a failed read must not pass for a shorter or empty set of lists.
  if (!lists.lastError().isEmpty()) return std::nullopt;
  return out;
}


}  // namespace supplier_line_write

SaleListPrices referenceListPrices(const SupplierLineRequest& r, const documents::PurchaseNumbers& n) {
  // Only here does the request's `kept` go in; everyListPrices leaves it at its default.
  return {r.referenceList, r.referenceListName, n.price, n.markup, n.withVat, r.kept};
}

bool writeSaleListRow(db::Database& data, const SupplierLineRequest& r, const PurchaseItem& item,
                      const SaleListPrices& p, bool keepListName) {
  auto row = db::Recordset::table(data, QStringLiteral("listi01"), QStringLiteral("codlis"));
  // The row is sought by list and item together; a missing one is added with those two fields set
  // first, so that the next write finds it.
  const bool found = row.seek({p.list, item.code});
  if (found) {
    row.edit();
  } else {
    row.addNew();
    row.setField(QStringLiteral("codlis"), p.list);
    row.setField(QStringLiteral("codart"), item.code);
  }
  // Stored from the box's text, not from the checked numbers; a text that cannot be read stores
  // zero.
  row.setField(QStringLiteral("cofart"), parseTypedAmount(r.boxes.finished).value_or(Currency()));
  row.setField(QStringLiteral("desart"), r.description);
  row.setField(QStringLiteral("desfor"), r.supplierName.left(45));
  // A new row takes the list's name in any case; `keepListName` matters only for a row already
  // there.
  if (!found || !keepListName) row.setField(QStringLiteral("dsclistino"), p.listName);
  row.setField(QStringLiteral("codafo"), r.supplierCode);
  row.setField(QStringLiteral("umart"), r.unit);
  row.setField(QStringLiteral("ivart"), r.boxes.vat);
  row.setField(QStringLiteral("tipges"), item.type);
  row.setField(QStringLiteral("desgru"), item.group);
  row.setField(QStringLiteral("imbart"), item.pack);
  // A price the clerk left as the box showed it stays as the row holds it.
  if (!found || !p.kept.price) row.setField(QStringLiteral("przart"), p.price);
  if (!found || !p.kept.markup) row.setField(QStringLiteral("ricart"), p.markup);
  row.setField(QStringLiteral("datval"), QVariant(r.today));
  if (!found || !p.kept.priceWithVat) row.setField(QStringLiteral("przpub"), p.withVat);
  return row.update();
}

documents::PurchaseLine supplierPurchaseLine(const SupplierLineRequest& r, const PurchaseItem& item,
                                             const PurchaseLineNumbers& n) {
  documents::PurchaseLine line;
  // The code comes from the request, not from `item`, so a line whose `item.code` is empty still
  // keeps its own.
  line.item = r.item;
  line.date = r.date;
  line.unit = r.unit;
  line.pack = item.pack;
  line.baseCost = n.base;
  line.discount1 = n.discount1.toCurrency();
  line.discount2 = n.discount2.toCurrency();
  line.discount3 = n.discount3.toCurrency();
  line.goodsDiscount = r.boxes.goods;
  line.finishedCost = n.finished;
  line.levy = n.levy.toCurrency();
  line.ordered = n.ordered.toCurrency();
  line.received = n.received.toCurrency();
  line.lot = r.lot;
  line.description = r.description;
  line.vat = r.boxes.vat;
  line.supplierCode = r.supplierCode;
  line.itemType = item.type;
  line.group = item.group;
  line.ean = r.ean;
  line.supplierName = r.supplierName;
  return line;
}

QString supplierLineMessage(const SupplierLineResult& result) {
  switch (result.outcome) {
    case SupplierLineOutcome::Written: return {};
    // The one outcome that uses `box` and `fault`: the text follows the fault, so it can also
    // speak of a negative cost or a discount above 100%.
    case SupplierLineOutcome::NotNumeric: return lineCostMessage({result.box, result.fault});
    case SupplierLineOutcome::UnknownVat: return documents::kMsgUnknownVat;
    case SupplierLineOutcome::UnknownItem: return kMsgUnknownItem;
    case SupplierLineOutcome::OutOfRange: return documents::kMsgAmountOutOfRange;
    case SupplierLineOutcome::TooManyLines: return documents::kMsgTooManyLines;
    case SupplierLineOutcome::DocumentGone: return documents::kMsgDocumentGone;
    case SupplierLineOutcome::Failed: break;
  }
  return kMsgOrderWriteFailed;
}

documents::LineCheckRequest purchaseLineCheck(const SupplierLineRequest& r) {
  const SupplierLineBoxes& b = r.boxes;
  documents::LineCheckRequest check;
  check.item = r.item;
  check.vat = b.vat;
  check.key = r.key;
  // Filled by position, received before ordered and the levy before the final cost; as all are
  // texts, a swap would compile and check the wrong box.
  check.boxes = {r.received, b.ordered, b.base, b.discount1, b.discount2, b.discount3, b.levy, b.finished,
                 b.markup,   b.price,   b.priceWithVat};
  return check;
}

namespace supplier_line_write {

SupplierLineResult checkAndWrite(db::Database& data, SupplierLineRequest& r) {
  using Outcome = SupplierLineOutcome;
  SupplierLineResult result;
  // Written back into the request, so the caller's received quantity reads "0" from now on, even
  // after a refusal.
  if (r.received.trimmed().isEmpty()) r.received = QStringLiteral("0");
  const std::optional<documents::CheckedLine> checked =
      checkSupplierLine(data, documents::kSupplierOrderLineCheck, r, kFaults, result);
  if (!checked) return result;
  const Numbers& n = checked->costs;
  const LineItem& item = checked->bought;
  // Only an item line names a list row's item.
  const bool pricesLists = r.lists != SalePriceLists::None && !item.code.isEmpty();
  QList<ListPrices> prices;
  if (pricesLists && r.lists == SalePriceLists::Reference) prices = {referenceListPrices(r, n)};

  const SupplierOrderState order = readSupplierOrderState(data, r.key, r.today);
  // Settled before the line is written; the same state supplies the stock switch and the receipt
  // that the write needs.
  if (!order.exists) return {Outcome::DocumentGone, LineField::None, 0};
  if (pricesLists && r.lists == SalePriceLists::All) {
    // Read ahead of the line's write, so a failed read of the lists refuses while the line is
    // still untouched.
    const std::optional<QList<ListPrices>> every = everyListPrices(data, r, n);
    if (!every) return {Outcome::Failed, LineField::None, 0};
    prices = *every;
  }
  documents::LineWrite write;
  write.key = r.key;
  write.held = r.key;
  write.takenBack = r.lineNo;
  write.newLineNumber = r.newLineNumber;
  write.purchase = supplierPurchaseLine(r, item, n);
  write.stockSwitch = order.stockSwitch;
  write.receipt = order.receipt;
  const documents::LineWriteResult written =
      documents::writeDocumentLine(data, documents::kSupplierOrderVariants, write);
  switch (written.outcome) {
    case documents::LineWriteOutcome::Written: break;
    case documents::LineWriteOutcome::OutOfRange: return {Outcome::OutOfRange, LineField::None, 0};
    case documents::LineWriteOutcome::TooManyLines: return {Outcome::TooManyLines, LineField::None, 0};
    case documents::LineWriteOutcome::DocumentGone: return {Outcome::DocumentGone, LineField::None, 0};
    default: return {Outcome::Failed, LineField::None, 0};
  }
  // Comes after the line is written, so a failure here returns with that write already made. Call
  // this function only through writeSupplierLine, which hands all the steps over as one.
  for (const ListPrices& p : std::as_const(prices))
    if (!writeSaleListRow(data, r, item, p)) return {Outcome::Failed, LineField::None, 0};
  // The number is the one the write gave back, not `r.lineNo`; the refusals above carry 0.
  return {Outcome::Written, LineField::None, written.lineNo};
}

}  // namespace supplier_line_write

SupplierLineResult writeSupplierLine(db::Database& data, SupplierLineRequest& r) {
  return documents::checkAndWriteAsOne<SupplierLineResult>(data, SupplierLineOutcome::Failed,
                                                           [&] { return supplier_line_write::checkAndWrite(data, r); });
}

SupplierOrderChange deleteSupplierLine(db::Database& data, const documents::DocumentKey& key, int lineNo,
                                       const QDate& today) {
  using enum SupplierOrderChange;
  // All steps share this transaction and only the last line commits it; an early return leaves it
  // uncommitted.
  db::Transaction tx(data);
  const SupplierOrderState order = readSupplierOrderState(data, key, today);
  if (!order.exists) return DocumentGone;
  documents::DocumentStore orders(data, documents::kSupplierOrders);
  // A line no longer on file skips the stock step, but the deletions below still run.
  if (std::optional<db::Recordset> line = orders.line(key, lineNo)) {
    // The stock is taken back from the line's own row, so this must come before the deletion.
    const bool movedBack = documents::takeBackLineStock(data, documents::kSupplierOrderVariants, *line,
                                                        order.stockSwitch, order.receipt);
    // The recordset on the line is let go before that same line is deleted.
    line.reset();
    if (!movedBack) return Failed;
  }
  // The order split goes first; if that fails, the || stops there and the line is not deleted.
  if (!items::deleteOrderSplit(data, {key.company, key.year, key.number, lineNo}) || !orders.deleteLine(key, lineNo))
    return Failed;
  return tx.commit() ? Done : Failed;
}

}  // namespace orva::purchase
