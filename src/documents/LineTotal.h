#pragma once

#include "platform/types/Currency.h"

namespace orva::documents {

// How a document rounds the amount of one line: quantity x price, less the
// line's discount percent. Each document kind names its rule in
// DocumentVariants.h.
struct LineTotalRule {
  // Quantity x price rounded to cents (halves to even) before the discount.
  bool roundAmount = true;
  // The discount's own amount rounded to cents before it is taken off.
  bool roundDiscount = true;
};

// Item lines of delivery notes: both rounded.
inline constexpr LineTotalRule kRoundedLine{true, true};
// Item lines of customer orders: the amount rounded, the discount not.
inline constexpr LineTotalRule kRoundedAmountOnly{true, false};
// Text lines: nothing rounded (they carry no price as a rule).
inline constexpr LineTotalRule kUnroundedLine{false, false};

// The line amount (`totrig`) of `quantity` x `price` less `discount` percent.
Currency lineTotal(Currency quantity, Currency price, Currency discount, const LineTotalRule& rule);
// The same with a second discount taken off what the first one left.
Currency lineTotal(Currency quantity, Currency price, Currency discount, Currency discount2,
                   const LineTotalRule& rule);

// The line amount of `count` units sold by the pack of `perPack` units at
// `price` a pack, the line's quantity being count / perPack: count x price /
// perPack, rounded once by the rule, so 20 units by the 6 at 1.50 make 5.00
// rather than 3.3333 x 1.50. A pack of 1 unit or less prices the units as
// they are.
Currency packedLineTotal(Currency count, int perPack, Currency price, const LineTotalRule& rule);

}  // namespace orva::documents
