#pragma once

#include <QString>
#include <optional>

#include "platform/types/Decimal.h"

namespace orva::items {

// The texts of the item card's cost boxes, as the recomputation reads and
// rewrites them.
struct CostBoxes {
  QString base;      // cosbaw, "Costo Base"
  QString discount1; // sco1w, percent
  QString discount2; // sco2w
  QString discount3; // sco3w
  QString goods;     // smw, goods discount "a+b" (a bought, b more free), "SM", "OM"
  QString levy;      // conaiw, packaging levy per unit
  QString finished;  // cosfiw, "Costo Finito": the result
  QString average;   // cosmpw, "Costo M.P.": only reformatted
};

// The display pattern of the item's costs.
inline constexpr const char* kCostPattern = "###,###,##0.000";

// The goods discount written as "a+b" (a bought, b more free): the texts of
// a and b. Only the first five characters count: the first "+" among them
// splits the text, and b is what follows it up to the fifth character. No
// value when they hold no "+" ("SM", "OM", an empty text).
struct GoodsDiscountText {
  QString paid;
  QString free;
};
std::optional<GoodsDiscountText> splitGoodsDiscount(const QString& text);

// The goods discount as numbers.
struct GoodsDiscount {
  int paid = 0;
  int free = 0;
};
// The item card's reading: a and b each read as the old Val read numbers
// ("-2" is minus two, "2.5" two and a half) and rounded to a whole number
// (halves to even).
std::optional<GoodsDiscount> readGoodsDiscount(const QString& text);

// True when the goods-discount text cannot be applied: a+b with a not 0 and
// a + b = 0 would divide by zero. Every other text is applicable (most
// simply leave the cost as it is).
bool goodsDiscountRefused(const QString& text);

// The cost after the goods discount: cost x a / (a + b), rounded to five
// decimals (halves to even). No goods discount, a = 0 or a + b = 0 leave
// the cost unchanged.
Decimal applyGoodsDiscount(const Decimal& cost, const std::optional<GoodsDiscount>& goods);

// The finished cost: the base less each discount in turn (percent, one on
// the other), then the goods discount, then plus the levy; exact but for
// the goods discount's rounding. No value when one of the texts does not
// read as a number (empty texts read as 0).
std::optional<Decimal> finishedCost(const CostBoxes& boxes);

// The card's recomputation: empty base, discounts and average cost become
// "0"; the finished cost is computed and shown with kCostPattern, and the
// base and the average cost are shown again in the same pattern; an empty
// levy becomes "0". Numbers are read as typed in Italian (thousands points
// included, so a base shown as "1.234,500" reads back as it shows). When a
// base, discount or levy does not read as a number nothing but the empty
// boxes changes: the save reports the box.
void recomputeCost(CostBoxes& boxes);

}  // namespace orva::items
