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

// A typed number; zero when the text is empty or no number (which the kind
// refuses, or reads as zero).
struct Reading {
  bool number = true;
  Decimal value;
};

Reading read(const QString& text) {
  if (text.trimmed().isEmpty()) return {};
  const std::optional<Decimal> value = parseDecimal(text);
  if (!value) return {false, {}};
  return {true, *value};
}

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

bool fitsAnAmount(const Decimal& value) { return value.scale() <= typed_amounts::kAmountDecimals && value.fitsCurrency(); }

std::optional<AmountRefusal> checkTypedAmounts(const TypedAmounts& typed, bool secondDiscountOff) {
  using namespace typed_amounts;
  const std::array<std::pair<AmountBox, Reading>, 4> boxes{{{AmountBox::Quantity, read(typed.quantity)},
                                                             {AmountBox::Price, read(typed.price)},
                                                             {AmountBox::Discount, read(typed.discount)},
                                                             {AmountBox::Discount2, read(typed.discount2)}}};
  for (const auto& [box, reading] : boxes)
    if (reading.number && !fitsAnAmount(reading.value)) return AmountRefusal{box, AmountFault::TooManyDigits};
  return checkLineNumbers({boxes[0].second.value, boxes[1].second.value, boxes[2].second.value,
                           boxes[3].second.value},
                          secondDiscountOff);
}

std::optional<AmountRefusal> checkLineNumbers(const LineNumbers& n, bool secondDiscountOff) {
  using namespace typed_amounts;
  if (n.discount > kWholeDiscount) return AmountRefusal{AmountBox::Discount, AmountFault::DiscountAbove100};
  if (n.discount2 > kWholeDiscount) return AmountRefusal{AmountBox::Discount2, AmountFault::DiscountAbove100};

  // Exact products: two amounts of four decimals fit a Decimal whole.
  Decimal total = n.quantity * n.price;
  if (!total.fitsCurrency()) {
    const AmountBox larger = magnitude(n.price) > magnitude(n.quantity) ? AmountBox::Price : AmountBox::Quantity;
    return AmountRefusal{larger, AmountFault::TotalOutOfRange};
  }
  const std::pair<AmountBox, const Decimal*> discounts[] = {{AmountBox::Discount, &n.discount},
                                                            {AmountBox::Discount2, &n.discount2}};
  for (const auto& [box, discount] : discounts) {
    if (box == AmountBox::Discount2 && !secondDiscountOff) break;
    if (discount->isZero()) continue;
    const Decimal off = total.percent(*discount);
    total = total - off;
    if (!off.fitsCurrency() || !total.fitsCurrency()) return AmountRefusal{box, AmountFault::TotalOutOfRange};
  }
  return std::nullopt;
}

std::optional<AmountRefusal> checkDiscountOnLines(const DocumentStore& store, const DocumentKey& key,
                                                  const QString& typedDiscount) {
  if (const auto refusal = checkTypedAmounts({{}, {}, typedDiscount, {}})) return refusal;
  const Decimal discount = typed_amounts::read(typedDiscount).value;
  for (auto lines = store.lines(key); !lines.eof(); lines.moveNext()) {
    const LineNumbers n{lines.money(QStringLiteral("quantita")), lines.money(QStringLiteral("prezzo")), discount, {}};
    if (const auto refusal = checkLineNumbers(n)) return refusal;
  }
  return std::nullopt;
}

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

bool typedReadsZero(const QString& typed) {
  const std::optional<Currency> value = parseTypedAmount(typed);
  return !value || value->isZero();
}

}  // namespace orva::documents
