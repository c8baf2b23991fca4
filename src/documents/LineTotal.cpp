#include "documents/LineTotal.h"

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

}  // namespace orva::documents
