/*
 * Turns typed text into exact Decimals and refuses numbers or line totals that an amount cannot
 * hold. Text is parsed once into a TypedLine; checkTypedLine tests each number on its own and then
 * hands them to checkLineNumbers, which works out the line's total. The first fault found ends the
 * check and comes back as a box and a fault, which amountRefusal turns into the sentence and the
 * box name. checkDiscountOnLines runs the same calculation over a document's stored lines.
 */
#include "documents/TypedAmounts.h"

#include <array>

#include "documents/AmountMessages.h"
#include "documents/DocumentStore.h"
#include "documents/LineWrite.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"

namespace orva::documents {

// Named, not anonymous: the library is built in unity batches.
namespace typed_amounts {

// The decimals an amount keeps (Currency's four).
constexpr int kAmountDecimals = 4;

const Decimal kWholeDiscount = Decimal(100);

struct Described {
  QString name;
  QString box;
};

Described describe(AmountBox box) {
  switch (box) {
    case AmountBox::Quantity: return {kBoxQuantity, QStringLiteral("quanw")};
    case AmountBox::Price: return {kBoxPrice, QStringLiteral("prezzow")};
    case AmountBox::Discount: return {kBoxDiscount, QStringLiteral("scow")};
    case AmountBox::Discount2: break;
  }
  return {kBoxDiscount2, QStringLiteral("sco2w")};
}

Decimal magnitude(const Decimal& value) { return value.isNegative() ? -value : value; }

}  // namespace typed_amounts

// Both tests are needed: 1.23456 is well within range but has five decimals, while a huge whole
// number has none and still does not fit.
bool fitsAnAmount(const Decimal& value) { return value.scale() <= typed_amounts::kAmountDecimals && value.fitsCurrency(); }

TypedNumber readTypedNumber(const QString& text) { return {text, parseDecimal(text)}; }

// The range is tested before the conversion, so toCurrency only meets numbers an amount can hold.
std::optional<Currency> TypedNumber::amount() const {
  if (!value || !value->fitsCurrency()) return std::nullopt;
  return value->toCurrency();
}

std::optional<NumberFault> amountTextFault(const QString& text) {
  const TypedNumber typed = readTypedNumber(text);
  if (typed.amount()) return std::nullopt;
  // No amount but a parsed value means the number was out of range; no value means that the text
  // never parsed, as with "abc".
  return typed.value ? NumberFault::TooLarge : NumberFault::NotNumeric;
}

QString numberBoxMessage(NumberFault fault, const QString& box) {
  return (fault == NumberFault::TooLarge ? kMsgAmountTooManyDigits : kMsgBoxNotNumeric).arg(box);
}

TypedLine readTypedLine(const TypedAmounts& typed, const QString& parcels) {
  return {readTypedNumber(typed.quantity), readTypedNumber(typed.price), readTypedNumber(typed.discount),
          readTypedNumber(typed.discount2), readTypedNumber(parcels)};
}

std::optional<AmountRefusal> checkTypedAmounts(const TypedAmounts& typed, bool secondDiscountOff) {
  return checkTypedLine(readTypedLine(typed), secondDiscountOff);
}

std::optional<AmountRefusal> checkTypedLine(const TypedLine& line, bool secondDiscountOff) {
  const std::array<std::pair<AmountBox, const TypedNumber*>, 4> boxes{{{AmountBox::Quantity, &line.quantity},
                                                                       {AmountBox::Price, &line.price},
                                                                       {AmountBox::Discount, &line.discount},
                                                                       {AmountBox::Discount2, &line.discount2}}};
  // A blank box, or one that holds no number, counts as 0 here.
  for (const auto& [box, number] : boxes)
    if (!fitsAnAmount(number->numberOrZero())) return AmountRefusal{box, AmountFault::TooManyDigits};
  return checkLineNumbers({line.quantity.numberOrZero(), line.price.numberOrZero(), line.discount.numberOrZero(),
                           line.discount2.numberOrZero()},
                          secondDiscountOff);
}

std::optional<AmountRefusal> checkLineNumbers(const LineNumbers& n, bool secondDiscountOff) {
  using namespace typed_amounts;
  // Only the upper bound is tested: exactly 100 passes and brings the line to 0, and a negative
  // discount passes here and raises the total below.
  if (n.discount > kWholeDiscount) return AmountRefusal{AmountBox::Discount, AmountFault::DiscountAbove100};
  if (n.discount2 > kWholeDiscount) return AmountRefusal{AmountBox::Discount2, AmountFault::DiscountAbove100};

  // Exact products: two amounts of four decimals fit a Decimal whole.
  Decimal total = n.quantity * n.price;
  if (!total.fitsCurrency()) {
    // Signs are ignored when choosing the box to blame, so a quantity of -5000000 outweighs a
    // price of 900000000 only if its magnitude does; on a tie the quantity is named.
    const AmountBox larger = magnitude(n.price) > magnitude(n.quantity) ? AmountBox::Price : AmountBox::Quantity;
    return AmountRefusal{larger, AmountFault::TotalOutOfRange};
  }
  const std::pair<AmountBox, const Decimal*> discounts[] = {{AmountBox::Discount, &n.discount},
                                                            {AmountBox::Discount2, &n.discount2}};
  for (const auto& [box, discount] : discounts) {
    // The break is enough because the second discount is the last entry; a new entry placed after
    // it would be skipped too.
    if (box == AmountBox::Discount2 && !secondDiscountOff) break;
    if (discount->isZero()) continue;
    // Each discount is taken on what the one before left: 200 less 10% is 180, and a further 10%
    // takes off 18, giving 162. The amount taken off is tested as well as the result, since either
    // may leave the range.
    const Decimal off = total.percent(*discount);
    total = total - off;
    if (!off.fitsCurrency() || !total.fitsCurrency()) return AmountRefusal{box, AmountFault::TotalOutOfRange};
  }
  return std::nullopt;
}

std::optional<AmountRefusal> checkDiscountOnLines(const DocumentStore& store, const DocumentKey& key,
                                                  const QString& typedDiscount) {
  // The typed number is checked alone first, so its own fault is reported even when the document
  // has no lines. Text without a number counts as 0 and passes, so the caller has to refuse it.
  if (const auto refusal = checkTypedAmounts({{}, {}, typedDiscount, {}})) return refusal;
  const Decimal discount = readTypedNumber(typedDiscount).numberOrZero();
  for (auto lines = store.lines(key); !lines.eof(); lines.moveNext()) {
    // The stored lines give only quantity and price; the typed discount replaces the first
    // discount and the second counts as 0.
    const LineNumbers n{lines.money(QStringLiteral("quantita")), lines.money(QStringLiteral("prezzo")), discount, {}};
    if (const auto refusal = checkLineNumbers(n)) return refusal;
  }
  return std::nullopt;
}

// The sentence carries a placeholder that takes the box's name, while the row name goes back
// beside it so that the form can find the box.
LineRefusal amountRefusal(const AmountRefusal& refusal) {
  using namespace typed_amounts;
  const Described box = describe(refusal.box);
  QString sentence;
  switch (refusal.fault) {
    case AmountFault::TooManyDigits: sentence = kMsgAmountTooManyDigits; break;
    case AmountFault::DiscountAbove100: sentence = kMsgAmountDiscountAbove100; break;
    case AmountFault::TotalOutOfRange: sentence = kMsgAmountLineTooLarge; break;
  }
  return {sentence.arg(box.name), false, box.box};
}

// Text that gives no amount reads as zero too, so true does not mean that a 0 was typed.
bool typedReadsZero(const QString& typed) {
  const std::optional<Currency> value = parseTypedAmount(typed);
  return !value || value->isZero();
}

}  // namespace orva::documents
