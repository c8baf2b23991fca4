/*
 * Computes a line's amount from quantity, price and up to two discounts, rounding where the rule
 * asks. The variants with discounts share exactLine and differ in what they return: Currency, the
 * unrounded Decimal, or nothing when the result does not fit. Packed lines have their own formula.
 */
#include "documents/LineTotal.h"

#include "platform/types/Decimal.h"

namespace orva::documents {

namespace line_total {

struct ExactLine {
  Decimal amount;  // quantity x price, rounded as the rule says
  Decimal total;   // less the discounts, rounded only as the rule rounds them
};

// What `percent` takes off `amount` under `rule`.
Decimal discountAmount(const Decimal& amount, Currency percent, const LineTotalRule& rule) {
  const Decimal off = amount.percent(percent);
  return rule.roundDiscount ? off.rounded(2) : off;
}

ExactLine exactLine(const Decimal& quantity, const Decimal& price, Currency discount, Currency discount2,
                    const LineTotalRule& rule) {
  ExactLine line;
  line.amount = quantity * price;
  if (rule.roundAmount) line.amount = line.amount.rounded(2);
  line.total = line.amount;
  if (!discount.isZero()) line.total -= discountAmount(line.total, discount, rule);
  // The second discount comes off what the first one left: 100 less 10% and 10% is 81, not 80.
  if (!discount2.isZero()) line.total -= discountAmount(line.total, discount2, rule);
  return line;
}

}  // namespace line_total

Currency lineTotal(Currency quantity, Currency price, Currency discount, const LineTotalRule& rule) {
  return lineTotal(quantity, price, discount, Currency(), rule);
}

Currency lineTotal(Currency quantity, Currency price, Currency discount, Currency discount2,
                   const LineTotalRule& rule) {
  return line_total::exactLine(quantity, price, discount, discount2, rule).total.toCurrency();
}

Decimal exactLineTotal(const Decimal& quantity, const Decimal& price, Currency discount, Currency discount2,
                       const LineTotalRule& rule) {
  return line_total::exactLine(quantity, price, discount, discount2, rule).total;
}

std::optional<Currency> checkedLineTotal(Currency quantity, Currency price, Currency discount, Currency discount2,
                                         const LineTotalRule& rule) {
  const line_total::ExactLine line = line_total::exactLine(quantity, price, discount, discount2, rule);
  const Decimal stored = line.total.rounded(4);
  // The amount before discounts must fit as well, since a 100% discount would bring even an
  // oversized one down to 0. The total is tested as rounded to four decimals, the form in which it
  // is returned.
  if (!line.amount.fitsCurrency() || !stored.fitsCurrency()) return std::nullopt;
  return stored.toCurrency();
}

Currency packedLineTotal(Currency count, int perPack, Currency price, const LineTotalRule& rule) {
  // A pack size of 0, 1 or less divides by 1, so it never divides by zero.
  const Decimal divisor = perPack > 1 ? Decimal(perPack) : Decimal(1);
  // Multiplies before dividing, so rounding happens once: 7 pieces, 6 to a pack at 3.00, give 21 /
  // 6 = 3.50, where a rounded 1.1667 x 3 would give 3.5001.
  return Decimal::quotient(Decimal(count) * Decimal(price), divisor, rule.roundAmount ? 2 : 4).toCurrency();
}

}  // namespace orva::documents
