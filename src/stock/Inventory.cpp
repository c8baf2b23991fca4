/*
 * Saves, edits, totals and deletes inventories, each a header with its lines in invmo. The entry
 * row goes through writeInventoryLine, which checks the line and then hands writeDocumentLine two
 * callbacks, one for the header and one for the totals. The grid goes through changeCountedLine,
 * which edits one existing line itself. Both paths, and the deletion of a single line, end in
 * storeInventoryTotals, so the header's VAT summary follows the lines. The functions that open a
 * transaction here commit it as their last step, so an early return leaves the work uncommitted.
 */
#include "stock/Inventory.h"

#include "app/SharedMessages.h"
#include "documents/AmountMessages.h"
#include "documents/DocumentMessages.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/LineCheckVariants.h"
#include "documents/LineWriter.h"
#include "documents/NumberedHeader.h"
#include "documents/Numbering.h"
#include "documents/NumberingMessages.h"
#include "documents/SoldItem.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "stock/InventoryMessages.h"
#include "stock/InventoryStock.h"

namespace orva::stock {

using documents::DocumentKey;
using documents::FieldValues;
namespace inv = documents::inventory;

// Turns the `cliente` code that saveInventoryHeader stores in the header back into the kind's
// rules. The pointer is to a shared constant, not to be freed, and is null for a code of neither
// kind, so callers test it first.
const InventoryKindRules* inventoryKindOf(int cliente) {
  if (cliente == kSingleItemsInventory.cliente) return &kSingleItemsInventory;
  if (cliente == kWholeInventory.cliente) return &kWholeInventory;
  return nullptr;
}

// Both successful outcomes give an empty text, so a caller can take an empty string as "nothing to
// say". Failed leaves the switch and gets the general sentence after it.
QString inventorySaveMessage(InventorySave outcome) {
  switch (outcome) {
    case InventorySave::Created:
    case InventorySave::Rewritten: return {};
    case InventorySave::ZeroNumber: return kMsgInventoryNumberZero;
    case InventorySave::ZeroYear: return documents::kMsgYearZero;
    case InventorySave::NumberUsed: return documents::kMsgOrderNumberExists;
    case InventorySave::BadDate: return kMsgBadDate;
    case InventorySave::DocumentGone: return documents::kMsgDocumentGone;
    case InventorySave::Failed: break;
  }
  return kMsgInventoryNotSaved;
}

namespace inventory_store {

// A date typed in the header: one of the inventory's own year (year 0 is
// refused by the numbering).
bool typedDateFits(const InventoryHeaderWrite& write) {
  // A kind whose date is not typed passes whatever the date. For a typed one, year 2024 with
  // 31/12/2023 is refused, and so is an invalid date.
  return !write.kind->headerDateTyped || write.key.year == 0 ||
         (write.date.isValid() && write.date.year() == write.key.year);
}

}  // namespace inventory_store

InventorySave saveInventoryHeader(db::Database& data, const InventoryHeaderWrite& write) {
  // With number 0 the date check is skipped, so the numbering gets to refuse the number first and
  // the clerk hears about that rather than about the date.
  if (write.key.number != 0 && !inventory_store::typedDateFits(write)) return InventorySave::BadDate;
  documents::NumberedHeaderWrite header;
  header.key = write.key;
  header.heldNumber = write.heldNumber;
  // These fields go into new and rewritten headers alike, unlike `onCreate` below. `cliente`
  // carries the kind's code, the value inventoryKindOf later reads the kind from.
  header.fields.set(QStringLiteral("dataor"), write.date)
      .set(QStringLiteral("dsccliente"), "Inventario")
      .set(QStringLiteral("cliente"), write.kind->cliente)
      .set(QStringLiteral("codsede"), 0)
      .set(QStringLiteral("dscsede"), QString())
      .set(QStringLiteral("commesso"), write.clerk)
      .set(QStringLiteral("tipodoc"), documents::paddedCode(write.documentType, 13))
      .set(QStringLiteral("agente"), QVariant(write.agent))
      .set(QStringLiteral("causa"), "INVENT")
      .set(QStringLiteral("bolli"), Currency())
      .set(QStringLiteral("codtra"), QVariant(write.carrier));
  // Only a new header starts unregistered: a rewrite keeps the mark, so a
  // registered inventory is never offered for registration again.
  header.onCreate.set(QStringLiteral("regis"), QString());
  switch (documents::saveNumberedHeader(data, documents::kInventories, header)) {
    case documents::NumberedHeaderOutcome::Created: return InventorySave::Created;
    case documents::NumberedHeaderOutcome::Rewritten: return InventorySave::Rewritten;
    case documents::NumberedHeaderOutcome::ZeroNumber: return InventorySave::ZeroNumber;
    case documents::NumberedHeaderOutcome::ZeroYear: return InventorySave::ZeroYear;
    case documents::NumberedHeaderOutcome::NumberUsed: return InventorySave::NumberUsed;
    case documents::NumberedHeaderOutcome::DocumentGone: return InventorySave::DocumentGone;
    case documents::NumberedHeaderOutcome::Failed: break;
  }
  return InventorySave::Failed;
}

// Pairs each outcome with its sentence and the name of the box to focus. An empty focus means that
// no single box is at fault, as with a deleted document or too many lines.
InventoryRefusal inventoryLineRefusal(const InventoryLineResult& result) {
  switch (result.outcome) {
    case InventoryLineOutcome::Written: return {};
    case InventoryLineOutcome::ZeroQuantity: return {documents::kMsgZeroQuantity, QStringLiteral("quanw")};
    case InventoryLineOutcome::BadDate: return {kMsgBadDate, QStringLiteral("dataw")};
    case InventoryLineOutcome::BadQuantity: return {kMsgNotNumeric, QStringLiteral("quanw")};
    case InventoryLineOutcome::BadCost: return {kMsgNotNumeric, QStringLiteral("prezzow")};
    case InventoryLineOutcome::BadAmount:
      // Only the count and the cost are read as amounts.
      if (result.amount && result.amount->box == documents::AmountBox::Price)
        return {documents::kMsgAmountTooManyDigits.arg(kBoxInventoryCost), QStringLiteral("prezzow")};
      // Also the answer when `amount` was left empty, so whoever sets BadAmount for a cost must
      // fill in the box too.
      return {documents::kMsgAmountTooManyDigits.arg(documents::kBoxQuantity), QStringLiteral("quanw")};
    case InventoryLineOutcome::NegativeQuantity:
      return {kMsgInventoryNegative.arg(documents::kBoxQuantity), QStringLiteral("quanw")};
    case InventoryLineOutcome::NegativeCost:
      return {kMsgInventoryNegative.arg(kBoxInventoryCost), QStringLiteral("prezzow")};
    case InventoryLineOutcome::UnknownItem: return {kMsgUnknownItem, QStringLiteral("codarw")};
    case InventoryLineOutcome::UnknownVat: return {documents::kMsgUnknownVat, QStringLiteral("ivaw")};
    case InventoryLineOutcome::UnknownBarcode: return {kMsgUnknownItem, QString()};
    case InventoryLineOutcome::BarcodeOfOtherItem: return {documents::kMsgBarcodeOfOtherItem, QStringLiteral("Eanw")};
    case InventoryLineOutcome::EighthVat: return {kMsgInventoryEighthVat, QStringLiteral("ivaw")};
    // The header's own refusal supplies the sentence. Only a bad date has a box to return to:
    // NumberUsed, for instance, gives its message and no focus.
    case InventoryLineOutcome::HeaderRefused:
      return {inventorySaveMessage(result.header),
              result.header == InventorySave::BadDate ? QStringLiteral("dataw") : QString()};
    case InventoryLineOutcome::TooManyLines: return {kMsgInventoryTooManyLines, QString()};
    case InventoryLineOutcome::OutOfRange: return {documents::kMsgAmountOutOfRange, QString()};
    case InventoryLineOutcome::DocumentGone: return {documents::kMsgDocumentGone, QString()};
    case InventoryLineOutcome::Failed: break;
  }
  return {kMsgInventoryNotSaved, QString()};
}

// Named, not anonymous: the library is built in unity batches.
namespace inventory_store {

// The VAT lines of the inventory but line `except`, as the summary reads them.
std::vector<documents::VatLine> otherLines(db::Database& data, const DocumentKey& key, int except) {
  std::vector<documents::VatLine> lines;
  auto rs = db::Recordset::query(
      data, QStringLiteral("SELECT bns, iva, totrig FROM invmo WHERE codute = ? AND bannoc = ? AND bnumer = ?"),
      {key.company, key.year, key.number});
  for (; !rs.eof(); rs.moveNext()) {
    // The line about to be rewritten is left out, because its stored code and amount are going to
    // be replaced. Otherwise a line that swaps the seventh code for another would seem to add an
    // eighth.
    if (rs.number(QStringLiteral("bns")) == except) continue;
    documents::VatLine line;
    line.code = rs.text(QStringLiteral("iva"));
    // The stored state is not read: a registered line counts here just like an entered one, as it
    // does in storeInventoryTotals.
    line.state = inv::kLineEntered;
    line.total = rs.money(QStringLiteral("totrig"));
    lines.push_back(line);
  }
  return lines;
}

// Would a line of `code` worth `amount` bring an eighth VAT code?
bool bringsEighthCode(db::Database& data, const InventoryKindRules& kind, const DocumentKey& key, int except,
                      const QString& code, Currency amount) {
  // A line worth nothing is let through whatever its code, and number 0 means there is no stored
  // inventory whose lines could hold codes. Neither case reads the database.
  if (amount.isZero() || key.number == 0) return false;
  const documents::VatSummaryRule& rule = *kind.variants->vat;
  return !documents::vatSlotFree(otherLines(data, key, except), code, inv::kLineEntered,
                                 documents::VatRates::fromTable(data), rule);
}

}  // namespace inventory_store

// Named, not anonymous: the library is built in unity batches.
namespace inventory_line {

// The refusals of the line check an inventory names otherwise than the check.
constexpr documents::FaultOutcome<InventoryLineOutcome> kFaults[] = {
    {documents::LineFault::BadPrice, InventoryLineOutcome::BadCost},
    {documents::LineFault::NegativePrice, InventoryLineOutcome::NegativeCost},
    {documents::LineFault::TooManyVatCodes, InventoryLineOutcome::EighthVat},
};

// The line `e` as the line check reads it: the cost as the line's price;
// the inventory's lines count once it has a number.
documents::LineCheckRequest lineCheck(const InventoryLineRequest& request, const InventoryLineEntry& e) {
  documents::LineCheckRequest check =
      documents::entryLineCheck(request.noteLine, e, {e.quantity, e.cost, {}, {}},
                                {request.header.key, request.dateText, 0});
  // Expects the entry after writeInventoryLine has turned a note's blank code into 0, so that the
  // code checked is the one that will be stored.
  check.storedVat = e.vat;
  check.state = inv::kLineEntered;
  // With number 0 there are no stored lines to compare against, so the check is told the document
  // is not stored.
  check.stored = request.header.key.number != 0;
  check.rewrittenLine = request.takenBack;
  return check;
}

}  // namespace inventory_line

// Runs in two stages: the check, which can refuse with nothing written, and the write, where
// writeDocumentLine calls back for the header and the totals. `request.header.kind` is
// dereferenced at once and must not be null.
InventoryLineResult writeInventoryLine(db::Database& data, const InventoryLineRequest& request) {
  InventoryLineResult result;
  const InventoryKindRules& kind = *request.header.kind;
  InventoryLineEntry e = request.entry;
  // A note line's code left blank is stored as 0.
  if (request.noteLine && e.vat.trimmed().isEmpty()) e.vat = QStringLiteral("0");
  const documents::CheckedLine checked =
      documents::checkLine(data, documents::inventoryLineCheck(*kind.variants), inventory_line::lineCheck(request, e));
  // Leaves before a LineWrite is even built. kFaults translates the three faults that have an
  // inventory name of their own, such as BadPrice into BadCost.
  if (documents::takeRefusal(result, inventory_line::kFaults, checked)) return result;

  documents::LineWrite write;
  write.key = request.header.key;
  write.held = documents::heldDocument(request.header.key, request.header.heldNumber);
  write.takenBack = request.takenBack;
  documents::DocumentLine& line = write.line;
  line.textLine = request.noteLine;
  // The item typed decides and its barcode is only the variant counted; a
  // barcode alone names its item. The item's costs go with every item
  // line, barcode or not.
  documents::takeCheckedLine(line, checked);
  line.description = e.description;
  line.unit = e.unit;
  // Clerk, colour, size and packages belong to item lines. A note gets none of them and is stored
  // as entered, whatever state the request carries.
  if (!request.noteLine) {
    line.clerk = request.header.clerk;
    line.colour = documents::paddedCode(checked.item.colour, 15);
    line.size = documents::paddedCode(checked.item.size, 3);
    // Packages repeat the quantity, so a count of 12 stores 12 in `colli` too. `line.quantity` is
    // read here, which is why takeCheckedLine has to come first. A line taken back keeps the state
    // it was requested with, and an empty state falls back to entered.
    write.ownFields.set(QStringLiteral("colli"), line.quantity)
        .set(QStringLiteral("bflag1"), request.state.isEmpty() ? inv::kLineEntered : request.state);
  } else {
    write.ownFields.set(QStringLiteral("bflag1"), inv::kLineEntered);
  }
  write.ownFields.set(QStringLiteral("numbo"), 0);
  // Both callbacks capture locals by reference, so they may run only while this call is active.
  // This one also leaves the header's outcome in `result`, where the mapping after the write looks
  // for it.
  write.saveHeader = [&]() {
    result.header = saveInventoryHeader(data, request.header);
    return documents::HeaderStep{saved(result.header), request.header.key.number};
  };
  write.storeTotals = [&](const DocumentKey& key) {
    const InventoryTotals totals = storeInventoryTotals(data, kind, key);
    // Range is tested before `stored`, because storeInventoryTotals leaves `stored` false in both
    // cases and the clerk would otherwise get the general failure instead of the range message.
    if (!totals.summary.inRange) return documents::TotalsWrite::OutOfRange;
    return totals.stored ? documents::TotalsWrite::Stored : documents::TotalsWrite::Failed;
  };
  const documents::LineWriteResult written = documents::writeDocumentLine(data, *kind.variants, write);
  // Built after the write, since the second entry depends on `result.header`. That field starts as
  // Failed, so a write that never reached the header, or whose header save failed outright,
  // reports Failed; any other header outcome reports HeaderRefused. The entries are positional and
  // must keep the order KindOutcomes declares.
  const documents::KindOutcomes<InventoryLineOutcome> outcomes{
      InventoryLineOutcome::Written,
      result.header == InventorySave::Failed ? InventoryLineOutcome::Failed : InventoryLineOutcome::HeaderRefused,
      InventoryLineOutcome::TooManyLines, InventoryLineOutcome::OutOfRange,
      // The entry takes no line back under a stored state: another user's
      // change cannot be met here, and is no success if it ever is.
      InventoryLineOutcome::Failed, InventoryLineOutcome::DocumentGone, InventoryLineOutcome::Failed};
  result.outcome = outcomes.of(written.outcome);
  result.number = written.number;
  result.lineNo = written.lineNo;
  return result;
}

// Works in a fixed order: correct the line amounts (whole inventories only), read the lines,
// summarize by VAT code, write the summary into the header. Callers must look at `stored`: an
// early return still hands back whatever was worked out, but with `stored` false and nothing
// committed.
InventoryTotals storeInventoryTotals(db::Database& data, const InventoryKindRules& kind, const DocumentKey& key) {
  InventoryTotals totals;
  db::Transaction tx(data);
  documents::DocumentStore store(data, documents::kInventories);
  if (kind.kind == InventoryKind::Whole) {
    // Each line's amount is its count x its cost to the cent, whatever it
    // was stored with (the grid and the group runs leave it to this).
    auto rs = store.lines(key);
    for (; !rs.eof(); rs.moveNext()) {
      const Currency amount =
          documents::lineTotal(rs.money(QStringLiteral("quantita")), rs.money(QStringLiteral("prezzo")), Currency(),
                               kind.variants->itemLine);
      // Skips lines that are already right, to spare an update. With count 3 and cost 2.50 a
      // stored 7.50 is left alone and a stored 7.00 is rewritten; a null amount is written even
      // when the product is 0.
      if (!rs.isNull(QStringLiteral("totrig")) && rs.money(QStringLiteral("totrig")) == amount) continue;
      rs.edit();
      rs.setField(QStringLiteral("totrig"), amount);
      if (!rs.update()) return totals;
    }
  }
  // Read after the loop above, so the summary adds up the corrected amounts and not the old ones.
  std::vector<documents::VatLine> lines = documents::readVatLines(store, key);
  // Every inventory line is goods, whatever its stored state.
  for (documents::VatLine& line : lines) line.state = inv::kLineEntered;
  const documents::VatRates rates = documents::VatRates::fromTable(data);
  totals.summary = documents::summarizeVat(lines, rates, *kind.variants->vat);
  // Unknown codes and codes beyond the summary's slots are reported together, each named once.
  totals.uncounted = totals.summary.unknownCodes + totals.summary.overflowCodes;
  totals.uncounted.removeDuplicates();
  // The summary and the uncounted codes are filled in before this return, so the caller can still
  // tell an amount out of range from a failed write.
  if (!totals.summary.inRange) return totals;
  if (!store.headerExists(key)) return totals;
  // The commit is tried only when the summary was written, so `stored` means both succeeded.
  totals.stored = documents::writeVatSummary(store, key, totals.summary, *kind.variants->vat) && tx.commit();
  return totals;
}

// Validates both typed texts completely before touching the database, then changes the line and
// the totals in one transaction. The quantity is judged before the cost: if both are wrong, the
// clerk hears about the quantity.
GridChange changeCountedLine(db::Database& data, const DocumentKey& key, int lineNo, const QString& quantityText,
                             const QString& costText) {
  const QString q = quantityText.trimmed();
  const documents::TypedNumber typedQuantity = documents::readTypedNumber(q);
  const documents::TypedNumber typedCost = documents::readTypedNumber(costText.trimmed());
  // An empty count is reckoned as 0 here so that the amount can be worked out, though the line
  // itself will store null for it. A blank cost is 0 both here and in the line.
  const std::optional<Currency> quantity = q.isEmpty() ? std::optional<Currency>(Currency()) : typedQuantity.amount();
  const std::optional<Currency> cost = typedCost.blank() ? std::optional<Currency>(Currency()) : typedCost.amount();
  // Digits no amount holds are too large, not something other than a number.
  if (!quantity) return typedQuantity.value ? GridChange::QuantityTooLarge : GridChange::BadQuantity;
  if (!cost) return typedCost.value ? GridChange::CostTooLarge : GridChange::BadCost;
  if (*quantity < Currency()) return GridChange::NegativeQuantity;
  if (*cost < Currency()) return GridChange::NegativeCost;
  // Tests the amount before anything is opened. Count 12 at cost 1.50 gives 18.00, the value
  // stored in `totrig` further down.
  const std::optional<Currency> amount =
      documents::checkedLineTotal(*quantity, *cost, Currency(), Currency(), kWholeInventory.variants->itemLine);
  if (!amount) return GridChange::OutOfRange;
  db::Transaction tx(data);
  documents::DocumentStore store(data, documents::kInventories);
  // Looked up inside the transaction, because another user may have deleted the inventory since
  // the grid was filled. The missing header is told apart from a missing line, which has its own
  // outcome.
  if (!store.headerExists(key)) return GridChange::DocumentGone;
  std::optional<db::Recordset> line = store.line(key, lineNo);
  if (!line) return GridChange::NoLine;
  // The line's own stored amount is left out and the new one tested in its place. A count emptied
  // or set to 0 makes the amount 0 and so passes without a look at the codes.
  if (inventory_store::bringsEighthCode(data, kWholeInventory, key, lineNo, line->text(QStringLiteral("iva")), *amount))
    return GridChange::EighthVat;
  line->edit();
  // An emptied count is a line not counted again.
  line->setField(QStringLiteral("quantita"), q.isEmpty() ? QVariant() : quantity->toVariant());
  line->setField(QStringLiteral("colli"), q.isEmpty() ? QVariant() : quantity->toVariant());
  line->setField(QStringLiteral("prezzo"), *cost);
  line->setField(QStringLiteral("totrig"), *amount);
  if (!line->update()) return GridChange::Failed;
  // Releases the recordset on this line before storeInventoryTotals opens its own over the same
  // lines and perhaps edits them.
  line.reset();
  const InventoryTotals totals = storeInventoryTotals(data, kWholeInventory, key);
  if (!totals.stored || !tx.commit()) return GridChange::Failed;
  return GridChange::Written;
}

// Dresses the change up as an entry row result and lets inventoryLineRefusal choose the words, so
// a sentence has to be altered in one place only.
InventoryRefusal gridChangeRefusal(GridChange change) {
  InventoryLineResult same;
  switch (change) {
    case GridChange::Written: same.outcome = InventoryLineOutcome::Written; break;
    case GridChange::BadQuantity: same.outcome = InventoryLineOutcome::BadQuantity; break;
    case GridChange::BadCost: same.outcome = InventoryLineOutcome::BadCost; break;
    case GridChange::QuantityTooLarge:
    case GridChange::CostTooLarge:
      same.outcome = InventoryLineOutcome::BadAmount;
      // Names the box for inventoryLineRefusal. Without it a cost with too many digits would be
      // reported as a quantity and focus `quanw`.
      same.amount = documents::AmountRefusal{
          change == GridChange::CostTooLarge ? documents::AmountBox::Price : documents::AmountBox::Quantity,
          documents::AmountFault::TooManyDigits};
      break;
    case GridChange::NegativeQuantity: same.outcome = InventoryLineOutcome::NegativeQuantity; break;
    case GridChange::NegativeCost: same.outcome = InventoryLineOutcome::NegativeCost; break;
    case GridChange::OutOfRange: same.outcome = InventoryLineOutcome::OutOfRange; break;
    case GridChange::EighthVat: same.outcome = InventoryLineOutcome::EighthVat; break;
    case GridChange::DocumentGone: same.outcome = InventoryLineOutcome::DocumentGone; break;
    // A line that has vanished has no sentence of its own and shares the general "not saved" one.
    case GridChange::NoLine:
    case GridChange::Failed: same.outcome = InventoryLineOutcome::Failed; break;
  }
  return inventoryLineRefusal(same);
}

namespace inventory_store {

// Tells whether deleting the line must first undo a stock movement: it has to be an item line and
// carry the registered mark. Both fields are trimmed, so blank padding in the column does not hide
// a match.
bool isRegisteredItemLine(const db::Recordset& line) {
  return line.text(QStringLiteral("tipmov")).trimmed() == documents::line_kind::kItem &&
         line.text(QStringLiteral("bflag1")).trimmed() == inv::kLineRegistered;
}

}  // namespace inventory_store

// Order matters: the stock is taken back while the line can still be read, then the line is
// deleted, then the totals are made from the lines that remain. A failure at any step returns
// before the commit, so stock and document do not part ways.
InventoryDeletion deleteInventoryLine(db::Database& data, const InventoryKindRules& kind, const DocumentKey& key,
                                      int lineNo) {
  db::Transaction tx(data);
  documents::DocumentStore store(data, documents::kInventories);
  if (!store.headerExists(key)) return InventoryDeletion::NoHeader;
  std::optional<db::Recordset> line = store.line(key, lineNo);
  if (!line) return InventoryDeletion::NoLine;
  if (inventory_store::isRegisteredItemLine(*line) && !takeBackRegisteredLine(data, *line))
    return InventoryDeletion::Failed;
  // The line's recordset has served its purpose and is released before the row under it is
  // deleted.
  line.reset();
  if (!store.deleteLine(key, lineNo)) return InventoryDeletion::Failed;
  const InventoryTotals totals = storeInventoryTotals(data, kind, key);
  if (!totals.stored) return InventoryDeletion::Failed;
  return tx.commit() ? InventoryDeletion::Deleted : InventoryDeletion::Failed;
}

// Takes back every registered line first and deletes afterwards, all in one transaction. The
// totals are not recomputed, since the header holding them goes as well.
InventoryDeletion deleteInventory(db::Database& data, const DocumentKey& key, const RunStepReport& progress) {
  db::Transaction tx(data);
  documents::DocumentStore store(data, documents::kInventories);
  if (!store.headerExists(key)) return InventoryDeletion::NoHeader;
  const int total = data.scalar(QStringLiteral("SELECT COUNT(*) FROM invmo WHERE codute = ? AND bannoc = ? AND bnumer = ?"),
                                {key.company, key.year, key.number})
                        .toInt();
  int done = 0;
  for (auto rs = store.lines(key); !rs.eof(); rs.moveNext()) {
    // Reports the lines finished so far, before the current one is handled: three lines give 0, 1
    // and 2 of 3 here and 3 of 3 at the end. An empty `progress` is allowed and simply cannot stop
    // the run.
    if (progress && !progress(done, total, rs.text(QStringLiteral("descrizione")))) return InventoryDeletion::Stopped;
    if (inventory_store::isRegisteredItemLine(rs) && !takeBackRegisteredLine(data, rs)) return InventoryDeletion::Failed;
    ++done;
  }
  if (!store.deleteLines(key) || !store.deleteHeader(key)) return InventoryDeletion::Failed;
  // The counter is adjusted in the same transaction, so a number is given back only if the
  // deletion itself is committed.
  if (documents::Numbering(data).afterDelete(key.counter(), key.number) == documents::CounterChange::Failed)
    return InventoryDeletion::Failed;
  // The last chance to stop: the work is done but not committed, so a refusal here still keeps the
  // inventory.
  if (progress && !progress(total, total, QString())) return InventoryDeletion::Stopped;
  return tx.commit() ? InventoryDeletion::Deleted : InventoryDeletion::Failed;
}

}  // namespace orva::stock
