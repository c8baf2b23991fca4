#include "documents/LineCheck.h"

#include <algorithm>

#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/LineStock.h"
#include "documents/LineWriter.h"
#include "documents/TypedVatCode.h"
#include "documents/VatBreakdown.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"

namespace orva::documents {

// Named, not anonymous: the library is built in unity batches.
namespace line_check {

using Step = std::optional<LineCheckRefusal>;

Step refused(LineFault fault) { return LineCheckRefusal{fault, std::nullopt}; }

// One check of one line: the rule, the request, what the checks read so far.
struct Run {
  db::Database& data;
  const LineCheckRule& rule;
  const LineCheckRequest& request;
  CheckedLine& line;
  std::optional<VatRates> rates;   // `aliquote`, read once when a check needs it
  std::optional<Currency> amount;  // the line's amount, once LineAmount read it

  const VatRates& vatRates() {
    if (!rates) rates = VatRates::fromTable(data);
    return *rates;
  }
  bool looksAt(LinesChecked lines) const {
    return lines == LinesChecked::AllLines || (lines == LinesChecked::ItemLines && !request.textLine);
  }
};

Step documentOpen(const Run& r) {
  switch (r.request.lock) {
    case DocumentLock::Open: return {};
    case DocumentLock::Locked: return refused(LineFault::Locked);
    case DocumentLock::Annulled: return refused(LineFault::Annulled);
    case DocumentLock::NotEditable: break;
  }
  return refused(LineFault::NotEditable);
}

Step quantityTyped(const Run& r) {
  if (r.looksAt(r.rule.emptyQuantity) && r.line.typed.quantity.blank()) return refused(LineFault::ZeroQuantity);
  return {};
}

Step typedAmounts(const Run& r) {
  if (const auto refusal = checkTypedLine(r.line.typed, r.rule.document->secondDiscountInTotal))
    return LineCheckRefusal{LineFault::BadAmount, refusal};
  return {};
}

struct BoxOfLine {
  const TypedNumber* number;
  LineFault notNumber;
  AmountBox amountBox;
};
BoxOfLine boxOf(const TypedLine& line, LineBox box) {
  switch (box) {
    case LineBox::Quantity: return {&line.quantity, LineFault::BadQuantity, AmountBox::Quantity};
    case LineBox::Price: return {&line.price, LineFault::BadPrice, AmountBox::Price};
    case LineBox::Discount: return {&line.discount, LineFault::BadDiscount, AmountBox::Discount};
    case LineBox::None:  // ends the list: never read
    case LineBox::Discount2: break;
  }
  return {&line.discount2, LineFault::BadDiscount2, AmountBox::Discount2};
}

Step numbers(const Run& r) {
  for (const NumberBox& box : r.request.textLine ? r.rule.textNumbers : r.rule.itemNumbers) {
    if (box.box == LineBox::None) break;
    const BoxOfLine typed = boxOf(r.line.typed, box.box);
    if (box.blank == BlankBox::Zero && typed.number->blank()) continue;
    const std::optional<Currency> amount = typed.number->amount();
    // Digits no amount holds are a number all the same: too large, not
    // something other than a number.
    if (!amount && typed.number->value)
      return LineCheckRefusal{LineFault::BadAmount, AmountRefusal{typed.amountBox, AmountFault::TooManyDigits}};
    if (!amount || (box.blank == BlankBox::NotZero && amount->isZero())) return refused(typed.notNumber);
  }
  return {};
}

Step refusedCost(CostRefusal cost) { return LineCheckRefusal{LineFault::BadCost, std::nullopt, cost}; }

struct CostBoxOfLine {
  const QString* text;
  Decimal* number;
};
CostBoxOfLine costBoxOf(const LineCheckRequest& q, PurchaseNumbers& n, PurchaseBox box) {
  const PurchaseBoxTexts& t = q.boxes;
  switch (box) {
    case PurchaseBox::Ordered: return {&t.ordered, &n.ordered};
    case PurchaseBox::Base: return {&t.base, &n.base};
    case PurchaseBox::Discount1: return {&t.discount1, &n.discount1};
    case PurchaseBox::Discount2: return {&t.discount2, &n.discount2};
    case PurchaseBox::Discount3: return {&t.discount3, &n.discount3};
    case PurchaseBox::Levy: return {&t.levy, &n.levy};
    case PurchaseBox::Finished: return {&t.finished, &n.finished};
    case PurchaseBox::Markup: return {&t.markup, &n.markup};
    case PurchaseBox::Price: return {&t.price, &n.price};
    case PurchaseBox::PriceWithVat: return {&t.priceWithVat, &n.withVat};
    case PurchaseBox::None:  // ends the list, or no number box: never read
    case PurchaseBox::Item:
    case PurchaseBox::GoodsDiscount:
    case PurchaseBox::Received: break;
  }
  return {&t.received, &n.received};
}

Step costBoxes(const Run& r) {
  for (const CostBox& box : r.rule.costBoxes) {
    if (box.box == PurchaseBox::None) break;
    const CostBoxOfLine typed = costBoxOf(r.request, r.line.costs, box.box);
    if (box.blank == BlankBox::Zero && typed.text->trimmed().isEmpty()) continue;
    const std::optional<Decimal> number = purchaseBoxNumber(*typed.text);
    if (!number) return refusedCost(numberRefusal(box.box, *typed.text));
    if (box.blank == BlankBox::NotZero && number->isZero()) return refusedCost({box.box});
    *typed.number = *number;
  }
  return {};
}

// An item line needs an ordered quantity; a text line or a line without
// an item does not.
Step orderedGiven(const Run& r) {
  const LineCheckRequest& q = r.request;
  if (q.textLine || q.item.isEmpty() || q.item.startsWith(u' ')) return {};
  if (q.boxes.ordered.trimmed().isEmpty() || (q.zeroOrderedRefused && r.line.costs.ordered.isZero()))
    return LineCheckRefusal{LineFault::ZeroQuantity, std::nullopt, {PurchaseBox::Ordered}};
  return {};
}

Step vatRate(const Run& r) {
  const std::optional<Decimal> rate = purchaseBoxNumber(r.request.vat);
  if (!rate || rate->isZero()) return refused(LineFault::BadVatRate);
  return {};
}

// A code the totals cannot count (one `aliquote` lacks) would leave the
// line's VAT out of them; a blank code or one reading 0 is a line without VAT.
Step purchaseVat(Run& r) {
  const QString typed = r.request.vat.trimmed();
  if (typed.isEmpty()) return {};
  if (const std::optional<Decimal> value = purchaseBoxNumber(typed); value && value->isZero()) return {};
  const std::optional<QString> code = typedVatCode(typed, r.vatRates());
  if (!code) return refused(LineFault::UnknownVat);
  r.line.vat = *code;
  return {};
}

// No cost below nought, no discount above 100%, and a total an amount
// holds on the quantity the line's amount prices, as the line stores it.
Step costLimits(const Run& r) {
  const PurchaseNumbers& n = r.line.costs;
  if (const CostRefusal refusal = checkCostLimits({n.base, n.discount1, n.discount2, n.discount3, n.levy, n.finished}))
    return refusedCost(refusal);
  const Currency received = n.received.toCurrency();
  const bool onReceived = r.rule.amountOn == AmountQuantity::Received || !received.isZero();
  const Decimal quantity = onReceived ? Decimal(received) : Decimal(n.ordered.toCurrency());
  if (const CostRefusal refusal =
          checkLineTotal(n.finished, quantity, onReceived ? PurchaseBox::Received : PurchaseBox::Ordered))
    return refusedCost(refusal);
  return {};
}

Step purchaseItem(const Run& r) {
  std::optional<PurchaseItem> item = purchaseItemOf(r.data, r.request.textLine ? QString() : r.request.item);
  if (!item) return refused(LineFault::UnknownItem);
  r.line.bought = std::move(*item);
  return {};
}

Step parcels(const Run& r) {
  const TypedNumber& parcels = r.line.typed.parcels;
  if (r.looksAt(r.rule.parcels) && !parcels.blank() && !parcels.amount()) return refused(LineFault::BadParcels);
  return {};
}

Step notNegative(const Run& r) {
  // Goods are counted and valued, never owed.
  if (r.line.quantity() < Currency()) return refused(LineFault::NegativeQuantity);
  if (r.line.price() < Currency()) return refused(LineFault::NegativePrice);
  return {};
}

Step lineState(const Run& r) {
  QString state = r.request.state;
  if (r.rule.lineState == LineStateRule::BlankIsSale) {
    state = state.trimmed();
    if (state.isEmpty()) state = line_state::kSale;
  }
  if (!isLineState(state)) return refused(LineFault::BadState);
  r.line.state = state;
  return {};
}

Step date(const Run& r) {
  const QString text = r.request.dateText.trimmed();
  const LineDateRule rule = r.rule.date;
  const bool blankTaken = rule == LineDateRule::BlankOrDate || rule == LineDateRule::BlankOrInDocumentYear;
  if (blankTaken && text.isEmpty()) return {};
  const std::optional<QDate> date = parseDate(text);
  if (!date) return refused(LineFault::BadDate);
  // A date outside the year the document is numbered in is no date of it.
  const bool inYear = rule == LineDateRule::InDocumentYear || rule == LineDateRule::BlankOrInDocumentYear;
  if (inYear && r.request.key.year != 0 && date->year() != r.request.key.year) return refused(LineFault::BadDate);
  r.line.date = *date;
  return {};
}

Step itemQuantity(const Run& r) {
  if (r.request.textLine) return {};
  const Currency quantity = r.line.quantity();
  if (quantity.isZero()) return refused(LineFault::ZeroQuantity);
  if (r.request.negativeQuantities && quantity > Currency()) return refused(LineFault::QuantityNotNegative);
  return {};
}

// A code without a number counts as none, unless the table has it as it
// stands (an exemption code at 0%).
Step vatGiven(Run& r) {
  if (leadingCodeValue(r.request.vat) == 0 && !r.line.price().isZero() && !r.vatRates().find(r.request.storedVat))
    return refused(LineFault::NoVat);
  return {};
}

bool vatOnFile(Run& r, VatLookup lookup) {
  switch (lookup) {
    case VatLookup::None: break;
    case VatLookup::Stored: return typedVatCode(r.request.storedVat, r.vatRates()).has_value();
    case VatLookup::Typed: return typedVatCode(r.request.vat, r.vatRates()).has_value();
    case VatLookup::TypedOrTakenBack: {
      if (typedVatCode(r.request.vat, r.vatRates())) return true;
      const QString typed = r.request.vat.trimmed();
      const bool number =
          !typed.isEmpty() && std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isDigit(); });
      return number && leadingCodeValue(typed) == 0 && r.vatRates().hasCodeWorth(0);
    }
  }
  return true;
}

// A code typed is stored as the table writes it, whatever the line's
// price: read by its number, "4" is the table's "04".
Step vatCode(Run& r) {
  const VatCodeRule& rule = r.rule.vatCode;
  const QString& typed = r.request.vat;
  if (rule.blankRefused && !r.request.textLine && typed.trimmed().isEmpty()) return refused(LineFault::UnknownVat);
  if (r.looksAt(rule.extraCharacters) && vatCodeHasExtraCharacters(typed, r.vatRates()))
    return refused(LineFault::UnknownVat);
  if (!typed.trimmed().isEmpty()) r.line.vat = tableVatCode(r.line.vat, r.vatRates());
  if (rule.pricedOnFile == VatLookup::None || !r.looksAt(rule.pricedOnFileLines) || r.line.price().isZero())
    return {};
  if (!vatOnFile(r, rule.pricedOnFile)) return refused(LineFault::UnknownVat);
  return {};
}

LineFault faultOf(SoldItemRefusal refusal) {
  switch (refusal) {
    case SoldItemRefusal::UnknownBarcode: return LineFault::UnknownBarcode;
    case SoldItemRefusal::BarcodeOfOtherItem: return LineFault::BarcodeOfOtherItem;
    case SoldItemRefusal::UnknownItem: break;
  }
  return LineFault::UnknownItem;
}

// A row not found is a fault of the line, one the archive could not read
// is no fault of it.
Step notFound(const db::Recordset& rs, LineFault fault = LineFault::UnknownItem) {
  return refused(rs.lastError().isEmpty() ? fault : LineFault::ReadFailed);
}

// The barcode decides the item; without one the item typed stays, and
// moves nothing, but it must be an item: a line of no item on file would
// be counted in the total as goods that never left.
Step barcodeItem(const Run& r) {
  SoldItem& sold = r.line.item;
  sold.item = r.request.item;
  const QString ean = r.request.ean.trimmed();
  auto item = db::Recordset::table(r.data, QStringLiteral("articoli"), QStringLiteral("primary"));
  if (ean.isEmpty()) {
    if (sold.item.trimmed().isEmpty()) return refused(LineFault::UnknownItem);
    return item.seek(sold.item.trimmed()) ? Step() : notFound(item);
  }
  auto code = db::Recordset::table(r.data, QStringLiteral("codean"), QStringLiteral("keyean"));
  if (!code.seek(ean)) return notFound(code, LineFault::UnknownBarcode);
  sold.item = code.text(QStringLiteral("codare"));
  sold.ean = ean;
  sold.colour = code.text(QStringLiteral("colare"));
  sold.size = code.text(QStringLiteral("tagliare"));
  if (!item.seek(sold.item.trimmed())) return notFound(item, LineFault::UnknownBarcode);
  sold.finishedCost = item.money(QStringLiteral("cofart"));
  sold.averageCost = item.money(QStringLiteral("cosmp"));
  return {};
}

Step item(const Run& r) {
  if (r.request.textLine) return {};
  if (r.rule.item == ItemRule::BarcodeDecides) return barcodeItem(r);
  if (const auto refusal = resolveSoldItem(r.data, r.request.item, r.request.ean, &r.line.item))
    return refused(faultOf(*refusal));
  return {};
}

// A stored line's goods went out by their item: another item would leave
// them booked to the wrong one.
Step sameItem(const Run& r) {
  const LineCheckRequest& q = r.request;
  if (q.textLine || !q.movesStock || !q.stored || q.rewrittenLine == 0) return {};
  const DocumentStore store(r.data, *r.rule.document->tables);
  std::optional<LineStock> before;
  if (const std::optional<db::Recordset> stored = store.line(q.key, q.rewrittenLine)) before = storedLineStock(*stored);
  const QString item = r.line.item.item.trimmed();
  if (before && !before->item.trimmed().isEmpty() && before->item.trimmed().compare(item, Qt::CaseInsensitive) != 0)
    return refused(LineFault::ItemsDiffer);
  return {};
}

std::optional<Currency> amountOf(const Run& r) {
  DocumentLine line = pricedLine(r.line.quantity(), r.line.price(), r.line.discount());
  line.discount2 = r.line.discount2();
  line.textLine = r.request.textLine;
  return checkedLineAmount(line, *r.rule.document);
}

Step lineAmount(Run& r) {
  r.amount = amountOf(r);
  if (!r.amount) return refused(LineFault::OutOfRange);
  return {};
}

// The VAT lines of the document but the one rewritten, as the slots take
// them: a line without a state is a sale.
std::vector<VatLine> otherVatLines(const Run& r) {
  std::vector<VatLine> lines;
  if (!r.request.stored) return lines;
  const DocumentTables& tables = *r.rule.document->tables;
  const QString lineNo = QString::fromLatin1(tables.lineNo);
  for (auto rs = DocumentStore(r.data, tables).lines(r.request.key); !rs.eof(); rs.moveNext()) {
    if (r.request.rewrittenLine != 0 && rs.number(lineNo) == r.request.rewrittenLine) continue;
    VatLine line;
    line.code = rs.isNull(QStringLiteral("iva")) ? QString() : rs.text(QStringLiteral("iva"));
    line.state = rs.isNull(QStringLiteral("bflag1")) ? line_state::kSale : rs.text(QStringLiteral("bflag1"));
    line.total = rs.money(QStringLiteral("totrig"));
    lines.push_back(line);
  }
  return lines;
}

// An eighth VAT code would find no slot: the line is refused rather than
// left out of the summary.
Step vatSlot(Run& r) {
  if (r.rule.slotOnlyWhenPriced) {
    const std::optional<Currency> amount = r.amount ? r.amount : amountOf(r);
    if (!amount || amount->isZero()) return {};
  }
  const VatSummaryRule& rule = *r.rule.document->vat;
  // Only a rule that reads rates from the table needs them.
  const VatRates rates = rule.rate == VatRateSource::RateTable ? r.vatRates() : VatRates();
  if (!vatSlotFree(otherVatLines(r), r.line.vat, r.line.state, rates, rule))
    return refused(LineFault::TooManyVatCodes);
  return {};
}

Step numbered(const Run& r) {
  if (r.request.key.number == 0 && !r.request.numberFromCounter) return refused(LineFault::ZeroNumber);
  if (r.request.key.year == 0) return refused(LineFault::ZeroYear);
  return {};
}

Step runStep(Run& r, LineStep step) {
  const LineCheckRequest& q = r.request;
  switch (step) {
    case LineStep::End: return {};
    case LineStep::DocumentOpen: return documentOpen(r);
    case LineStep::QuantityTyped: return quantityTyped(r);
    case LineStep::TypedAmounts: return typedAmounts(r);
    case LineStep::Numbers: return numbers(r);
    case LineStep::Parcels: return parcels(r);
    case LineStep::DefaultsShown: r.line.defaultsShown = true; return {};
    case LineStep::NotNegative: return notNegative(r);
    case LineStep::PartyActive: return q.partySuspended ? refused(LineFault::PartySuspended) : Step();
    case LineStep::Description:
      return q.description.left(5).trimmed().isEmpty() ? refused(LineFault::NoDescription) : Step();
    case LineStep::LineState: return lineState(r);
    case LineStep::Party: return q.party == 0 ? refused(LineFault::NoParty) : Step();
    case LineStep::Date: return date(r);
    case LineStep::PartyOnFile: return q.partyOnFile ? Step() : refused(LineFault::PartyMissing);
    case LineStep::ItemQuantity: return itemQuantity(r);
    case LineStep::VatGiven: return vatGiven(r);
    case LineStep::VatCode: return vatCode(r);
    case LineStep::Item: return item(r);
    case LineStep::SameItem: return sameItem(r);
    case LineStep::LineAmount: return lineAmount(r);
    case LineStep::VatSlot: return vatSlot(r);
    case LineStep::Numbered: return numbered(r);
    case LineStep::CostBoxes: return costBoxes(r);
    case LineStep::OrderedGiven: return orderedGiven(r);
    case LineStep::VatRate: return vatRate(r);
    case LineStep::PurchaseVat: return purchaseVat(r);
    case LineStep::CostLimits: return costLimits(r);
    case LineStep::PurchaseItem: return purchaseItem(r);
  }
  return {};
}

}  // namespace line_check

CheckedLine checkLine(db::Database& data, const LineCheckRule& rule, const LineCheckRequest& request) {
  CheckedLine line;
  line.typed = readTypedLine(request.amounts, request.parcels);
  line.state = request.state;
  line.vat = request.storedVat.isEmpty() ? request.vat.trimmed() : request.storedVat;
  line_check::Run run{data, rule, request, line, std::nullopt, std::nullopt};
  for (const LineStep step : rule.steps) {
    if (step == LineStep::End) break;
    line.refusal = line_check::runStep(run, step);
    if (line.refusal) break;
  }
  return line;
}

void takeCheckedLine(DocumentLine& line, const CheckedLine& checked) {
  if (!line.textLine) takeSoldItem(line, checked.item);
  line.quantity = checked.quantity();
  line.price = checked.price();
  line.discount = checked.discount();
  line.discount2 = checked.discount2();
  line.vat = checked.vat;
}

}  // namespace orva::documents
