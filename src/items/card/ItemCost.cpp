#include "items/card/ItemCost.h"

#include "platform/format/ItalianNumber.h"
#include "platform/types/Currency.h"
#include "platform/types/Val.h"

namespace orva::items {

namespace item_cost_detail {

constexpr int kGoodsDiscountWidth = 5;

// A cost box read as a number; empty reads as 0.
std::optional<double> boxNumber(const QString& text) {
  if (text.trimmed().isEmpty()) return 0.0;
  return parseTypedNumber(text);
}

int wholeNumber(const QString& text) { return static_cast<int>(roundHalfEven(val(text), 0)); }

}  // namespace item_cost_detail

std::optional<GoodsDiscount> readGoodsDiscount(const QString& text) {
  using namespace item_cost_detail;
  const QString scanned = text.left(kGoodsDiscountWidth);
  const int plus = scanned.indexOf(u'+');
  if (plus < 0) return std::nullopt;
  // What follows the "+" counts only up to the fifth character.
  const QString after = text.mid(plus + 1, kGoodsDiscountWidth - (plus + 1));
  return GoodsDiscount{wholeNumber(text.left(plus)), wholeNumber(after)};
}

bool goodsDiscountRefused(const QString& text) {
  const auto goods = readGoodsDiscount(text);
  return goods && goods->paid != 0 && goods->paid + goods->free == 0;
}

double applyGoodsDiscount(double cost, const QString& text) {
  const auto goods = readGoodsDiscount(text);
  if (!goods || goods->paid == 0 || goods->paid + goods->free == 0) return cost;
  return roundHalfEven(cost * goods->paid / (goods->paid + goods->free), 5);
}

std::optional<double> finishedCost(const CostBoxes& boxes) {
  using item_cost_detail::boxNumber;
  auto cost = boxNumber(boxes.base);
  if (!cost) return std::nullopt;
  double c = *cost;
  for (const QString* discount : {&boxes.discount1, &boxes.discount2, &boxes.discount3}) {
    const auto d = boxNumber(*discount);
    if (!d) return std::nullopt;
    c = c - *d * c / 100;
  }
  c = applyGoodsDiscount(c, boxes.goods);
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
  const auto base = parseTypedNumber(boxes.base);
  CostBoxes read = boxes;
  if (read.levy.isEmpty()) read.levy = zero;
  const auto finished = finishedCost(read);
  if (!base || !finished) return;
  boxes.levy = read.levy;
  const QString pattern = QString::fromLatin1(kCostPattern);
  boxes.finished = formatNumber(*finished, pattern);
  boxes.base = formatNumber(*base, pattern);
  if (const auto average = parseTypedNumber(boxes.average)) boxes.average = formatNumber(*average, pattern);
}

}  // namespace orva::items
