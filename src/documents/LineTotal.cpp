#include "documents/LineTotal.h"

#include "platform/types/Decimal.h"

namespace orva::documents {

Currency lineTotal(Currency quantity, Currency price, Currency discount, const LineTotalRule& rule) {
  const Currency amount = quantity.times(price, rule.roundAmount ? 2 : 4);
  if (discount.isZero()) return amount;
  return amount - amount.percent(discount, rule.roundDiscount ? 2 : 4);
}

Currency lineTotal(Currency quantity, Currency price, Currency discount, Currency discount2,
                   const LineTotalRule& rule) {
  const Currency afterFirst = lineTotal(quantity, price, discount, rule);
  if (discount2.isZero()) return afterFirst;
  return afterFirst - afterFirst.percent(discount2, rule.roundDiscount ? 2 : 4);
}

Currency packedLineTotal(Currency count, int perPack, Currency price, const LineTotalRule& rule) {
  const Decimal divisor = perPack > 1 ? Decimal(perPack) : Decimal(1);
  return Decimal::quotient(Decimal(count) * Decimal(price), divisor, rule.roundAmount ? 2 : 4).toCurrency();
}

}  // namespace orva::documents
