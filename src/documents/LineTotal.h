#pragma once

#include <optional>

#include "platform/types/Currency.h"
#include "platform/types/Decimal.h"

namespace orva::documents {

// How a document values one line: quantity x price, less the line's
// discount percents. Unless the rule rounds them, the discounts are taken
// off exactly and the line's amount is rounded once, to the four decimals
// it is stored with, so a tie ends the same way whatever the order of the
// discounts. Each document kind names its rule in DocumentVariants.h.
struct LineTotalRule {
  // Quantity x price rounded to cents (halves to even) before the discounts.
  bool roundAmount = true;
  // Each discount's own amount rounded to cents (halves to even) before it
  // is taken off, so the line ends on a cent.
  bool roundDiscount = false;
};

// Item lines of the documents priced to the cent with their discounts
// taken off exactly (invoices, orders ...).
inline constexpr LineTotalRule kRoundedLine{.roundAmount = true};
// Item lines of delivery notes: quantity x price to the cent, less the
// discount's amount to the cent (3 x 10,50 less 10% is 31,50 - 3,15).
inline constexpr LineTotalRule kRoundedDiscountLine{.roundAmount = true, .roundDiscount = true};
// Text lines and credit notes: nothing rounded but the stored amount.
inline constexpr LineTotalRule kUnroundedLine{.roundAmount = false};

// The line amount (`totrig`) of `quantity` x `price` less `discount`
// percent. An amount beyond Currency's range saturates at its end, which no
// Currency column stores: a writer checks with checkedLineTotal first.
Currency lineTotal(Currency quantity, Currency price, Currency discount, const LineTotalRule& rule);
// The same with a second discount taken off what the first one left.
Currency lineTotal(Currency quantity, Currency price, Currency discount, Currency discount2,
                   const LineTotalRule& rule);
// The line amount as the rule makes it, before it is stored: rounded only
// where the rule rounds (lineTotal is this to the four decimals a line
// keeps). For figures summed exactly and rounded only where they are shown;
// the price may carry more decimals than an amount (a cost kept to five).
Decimal exactLineTotal(const Decimal& quantity, const Decimal& price, Currency discount, Currency discount2,
                       const LineTotalRule& rule);
// The line amount, none when it or the amount before the discounts
// (quantity x price) would leave Currency's range.
std::optional<Currency> checkedLineTotal(Currency quantity, Currency price, Currency discount, Currency discount2,
                                         const LineTotalRule& rule);

// The line amount of `count` units sold by the pack of `perPack` units at
// `price` a pack, the line's quantity being count / perPack: count x price /
// perPack, rounded once by the rule, so 20 units by the 6 at 1.50 make 5.00
// rather than 3.3333 x 1.50. A pack of 1 unit or less prices the units as
// they are.
Currency packedLineTotal(Currency count, int perPack, Currency price, const LineTotalRule& rule);

}  // namespace orva::documents
