/*
 * Turns cost-box texts into a finished cost and writes the formatted results back. recomputeCost
 * drives the work through finishedCost, which chains the discounts, the goods discount and the
 * levy. No state is kept between calls, and an unreadable number travels up as an empty optional.
 * goodsDiscountRefused is a separate question for callers, because the computation itself just
 * skips such a discount.
 */
#include "items/card/ItemCost.h"

#include "platform/format/ItalianNumber.h"
#include "platform/types/Val.h"

namespace orva::items {

namespace item_cost_detail {

constexpr int kGoodsDiscountWidth = 5;

// A cost box read as a number; empty reads as 0.
std::optional<Decimal> boxNumber(const QString& text) {
  if (text.trimmed().isEmpty()) return Decimal();
  return parseDecimal(text);
}

int wholeNumber(const QString& text) { return static_cast<int>(valDecimal(text).rounded(0).units()); }

}  // namespace item_cost_detail

std::optional<GoodsDiscountText> splitGoodsDiscount(const QString& text) {
  using item_cost_detail::kGoodsDiscountWidth;
  // Cutting before the search matters: "100+25" is read as "100+2", giving 100 and 2.
  const int plus = text.left(kGoodsDiscountWidth).indexOf(u'+');
  if (plus < 0) return std::nullopt;
  return GoodsDiscountText{text.left(plus), text.mid(plus + 1, kGoodsDiscountWidth - (plus + 1))};
}

std::optional<GoodsDiscount> readGoodsDiscount(const QString& text) {
  using item_cost_detail::wholeNumber;
  const auto parts = splitGoodsDiscount(text);
  if (!parts) return std::nullopt;
  return GoodsDiscount{wholeNumber(parts->paid), wholeNumber(parts->free)};
}

bool goodsDiscountRefused(const QString& text) {
  const auto goods = readGoodsDiscount(text);
  // "0+0" is not refused, since applyGoodsDiscount returns on a zero first number before dividing;
  // "3+-3" is.
  return goods && goods->paid != 0 && goods->paid + goods->free == 0;
}

Decimal applyGoodsDiscount(const Decimal& cost, const std::optional<GoodsDiscount>& goods) {
  if (!goods || goods->paid == 0 || goods->paid + goods->free == 0) return cost;
  // With "10+2", a cost of 12 becomes 12 x 10 / 12 = 10.
  return Decimal::quotient(cost * goods->paid, goods->paid + goods->free, 5);
}

std::optional<Decimal> finishedCost(const CostBoxes& boxes) {
  using item_cost_detail::boxNumber;
  auto cost = boxNumber(boxes.base);
  if (!cost) return std::nullopt;
  Decimal c = *cost;
  for (const QString* discount : {&boxes.discount1, &boxes.discount2, &boxes.discount3}) {
    const auto d = boxNumber(*discount);
    if (!d) return std::nullopt;
    // Each percentage applies to what the previous one left: 100 less 10 and then 5 gives 90, then
    // 85.5.
    c = c - c.percent(*d);
  }
  c = applyGoodsDiscount(c, readGoodsDiscount(boxes.goods));
  const auto levy = boxNumber(boxes.levy);
  if (!levy) return std::nullopt;
  return *levy + c;
}

void recomputeCost(CostBoxes& boxes) {
  const QString zero = QStringLiteral("0");
  for (QString* box : {&boxes.base, &boxes.discount1, &boxes.discount2, &boxes.discount3, &boxes.average}) {
    if (box->isEmpty()) *box = zero;
  }
  // The levy is filled only when the computation reaches it.
  const auto base = parseDecimal(boxes.base);
  // Working on a copy keeps an empty levy box empty when the computation fails.
  CostBoxes read = boxes;
  if (read.levy.isEmpty()) read.levy = zero;
  const auto finished = finishedCost(read);
  if (!base || !finished) return;
  boxes.levy = read.levy;
  const QString pattern = QString::fromLatin1(kCostPattern);
  boxes.finished = formatNumber(*finished, pattern);
  boxes.base = formatNumber(*base, pattern);
  // An unreadable average stays as typed and does not hold back the finished cost.
  if (const auto average = parseDecimal(boxes.average)) boxes.average = formatNumber(*average, pattern);
}

}  // namespace orva::items
