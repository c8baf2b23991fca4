/*
 * Turns the texts of a purchase line's boxes into its cost and, for the order line editor, its
 * sale prices, writing the results back into the same texts. computeLineCost and
 * computeReceivedLineCost each read and check their own boxes, keep the base as typed, show it
 * again rounded, and hand over to finalCost, which checks the goods discount and levy and works
 * out the cost. Checks and rewrites alternate, so a refusal leaves the boxes rewritten up to that
 * point. An empty LineCostRefusal means success; lineCostMessage words the others.
 */
#include "purchase/orders/SupplierLineCost.h"

#include "app/SharedMessages.h"
#include "documents/AmountMessages.h"
#include "documents/TypedAmounts.h"
#include "items/card/ItemCost.h"
#include "items/pricelists/SalePrice.h"
#include "platform/format/ItalianNumber.h"
#include "platform/types/Decimal.h"
#include "purchase/orders/SupplierOrderMessages.h"

namespace orva::purchase {

namespace supplier_line_cost {

// The caption of a box, as a refusal names it.
QString captionOf(LineField box) {
  switch (box) {
    case LineField::None:
    case LineField::Item: break;
    case LineField::Ordered: return kBoxOrdered;
    case LineField::Received: return kBoxReceived;
    case LineField::Base: return kBoxBaseCost;
    case LineField::Discount1: return kBoxDiscount1;
    case LineField::Discount2: return kBoxDiscount2;
    case LineField::Discount3: return kBoxDiscount3;
    case LineField::GoodsDiscount: return kBoxGoodsDiscount;
    case LineField::Levy: return kBoxLevy;
    case LineField::Finished: return kBoxFinishedCost;
    case LineField::Markup: return kBoxMarkup;
    case LineField::Price: return kBoxSalePrice;
    case LineField::PriceWithVat: return kBoxPriceWithVat;
  }
  return {};
}

}  // namespace supplier_line_cost

QString lineCostMessage(const LineCostRefusal& r) {
  const QString box = supplier_line_cost::captionOf(r.box);
  switch (r.fault) {
    case LineCostFault::NotNumeric:
      if (box.isEmpty()) return kMsgNotNumeric;
      return documents::numberBoxMessage(documents::NumberFault::NotNumeric, box);
    case LineCostFault::TooLarge: return documents::numberBoxMessage(documents::NumberFault::TooLarge, box);
    case LineCostFault::Negative: return kMsgCostNegative.arg(box);
    case LineCostFault::DiscountAbove100: return documents::kMsgAmountDiscountAbove100.arg(box);
    case LineCostFault::TotalTooLarge: return documents::kMsgAmountLineTooLarge.arg(box);
  }
  return kMsgNotNumeric;
}

namespace supplier_line_cost {

// An empty box reads "0" from now on.
void zeroWhenEmpty(QString& text) {
  if (text.trimmed().isEmpty()) text = QStringLiteral("0");
}

const QString kCostShown = QString::fromLatin1(items::kCostPattern);
const QString kBaseShown = QString::fromLatin1(kQuantityPattern);
const QString kPriceShown = QString::fromLatin1(kAmountPattern);
const QString kMarkupShown = QStringLiteral("#,##0.00");

// The goods discount and the levy of the boxes checked, then the final
// cost by the item card's one rule (an empty discount reads 0) from the
// base as typed, within the bounds; the cost in `cost`.
LineCostRefusal finalCost(SupplierLineBoxes& b, const QString& typedBase, Decimal& cost) {
  if (items::goodsDiscountRefused(b.goods)) return {LineField::GoodsDiscount};
  zeroWhenEmpty(b.levy);
  const std::optional<Decimal> levy = lineBoxNumber(b.levy);
  if (!levy) return documents::numberRefusal(LineField::Levy, b.levy);
  // Worked through: a base of 10 less 10% and 5% is 8.55, goods "10+2" makes it 8.55 x 10 / 12 =
  // 7.125, and a levy of 0.1 gives 7.225.
  const std::optional<Decimal> finished =
      items::finishedCost({typedBase, b.discount1, b.discount2, b.discount3, b.goods, b.levy, {}, {}});
  if (!finished) return {LineField::Base};
  // Each number fits; their sum does not.
  if (!finished->fitsCurrency()) return {LineField::Base, LineCostFault::TotalTooLarge};
  if (const LineCostRefusal refused = checkCostLimits({{}, {}, {}, {}, *levy, *finished})) return refused;
  cost = *finished;
  return {};
}

}  // namespace supplier_line_cost

LineCostRefusal computeLineCost(SupplierLineBoxes& b) {
  using namespace supplier_line_cost;
  // The rate is used in whole units, so 21.6 would count as 22 and 49.6 as 50, which carries no
  // VAT.
  const int vatRate = static_cast<int>(items::codeVatRate(b.vat, items::CodeRate::AsWritten).rounded(0).units());

  struct Checked {
    LineField box;
    const QString* text;
    Decimal value;
  };
  // The order decides which box is refused first when several are wrong. The ordered quantity must
  // be readable like the rest, but its value goes into no limit and no cost.
  Checked numbers[] = {{LineField::Base, &b.base, {}},
                       {LineField::Discount1, &b.discount1, {}},
                       {LineField::Discount2, &b.discount2, {}},
                       {LineField::Discount3, &b.discount3, {}},
                       {LineField::Ordered, &b.ordered, {}}};
  for (Checked& c : numbers) {
    const std::optional<Decimal> v = lineBoxNumber(*c.text);
    if (!v) return documents::numberRefusal(c.box, *c.text);
    c.value = *v;
  }
  // Levy and final cost are still zero here; finalCost runs the same check again once it has them.
  const CostNumbers limits{numbers[0].value, numbers[1].value, numbers[2].value, numbers[3].value, {}, {}};
  if (const LineCostRefusal refused = checkCostLimits(limits)) return refused;
  // Kept before the box is rounded: a typed 1.2344 is shown with 1.234, yet this run's cost still
  // starts from 1.2344. The next run reads the rounded text.
  const QString typedBase = b.base;
  b.base = formatNumber(numbers[0].value, kBaseShown);
  Decimal cost;
  if (const LineCostRefusal refused = finalCost(b, typedBase, cost)) return refused;
  b.finished = formatNumber(cost, kCostShown);

  zeroWhenEmpty(b.markup);
  zeroWhenEmpty(b.price);
  const std::optional<Decimal> price = lineBoxNumber(b.price);
  if (!price) return documents::numberRefusal(LineField::Price, b.price);
  // A sale price of its own is never recomputed.
  if (!price->isZero()) return {};
  // Read only when there is no sale price, so an unreadable markup next to a price of its own is
  // not refused.
  const std::optional<Decimal> markup = lineBoxNumber(b.markup);
  if (!markup) return documents::numberRefusal(LineField::Markup, b.markup);

  // Without a markup this stays zero, and for a rate other than 0 the price with VAT is worked out
  // from that zero.
  Decimal salePrice = *price;
  if (!markup->isZero()) salePrice = items::markedUp(cost, *markup).rounded(2);
  if (vatRate != 0) {
    // At a rate of 22 a sale price of 9.39 gives 11.4558, rounded to 11.46 and then raised to
    // 11.50.
    Decimal withVat = vatRate >= 50 ? salePrice : items::withVat(salePrice, vatRate).rounded(2);
    withVat = items::raiseToCentStep(withVat, items::CentStep::Five);
    b.priceWithVat = formatNumber(withVat, kPriceShown);
  } else if (const std::optional<Decimal> kept = parseDecimal(b.priceWithVat)) {
    b.priceWithVat = formatNumber(*kept, kPriceShown);
  }
  // Price and markup are formatted last, so a refused markup above leaves them as typed, apart
  // from an empty price turned to "0".
  b.price = formatNumber(salePrice, kPriceShown);
  b.markup = formatNumber(*markup, kMarkupShown);
  return {};
}

LineCostRefusal computeReceivedLineCost(SupplierLineBoxes& b, bool leadingBlankIsZero) {
  using supplier_line_cost::zeroWhenEmpty;
  // With `leadingBlankIsZero` a base of " 12" becomes 0, not 12. Without it only a truly empty
  // text does; blanks alone go on to the number check.
  if (b.base.isEmpty() || (leadingBlankIsZero && b.base.startsWith(u' '))) b.base = QStringLiteral("0");
  const std::optional<Decimal> base = lineBoxNumber(b.base);
  if (!base) return documents::numberRefusal(LineField::Base, b.base);
  CostNumbers n{*base, {}, {}, {}, {}, {}};
  const std::pair<LineField, const QString*> discounts[] = {
      {LineField::Discount1, &b.discount1}, {LineField::Discount2, &b.discount2}, {LineField::Discount3, &b.discount3}};
  Decimal* read[] = {&n.discount1, &n.discount2, &n.discount3};
  for (int i = 0; i < 3; ++i) {
    const auto& [box, text] = discounts[i];
    if (text->trimmed().isEmpty()) continue;
    const std::optional<Decimal> d = lineBoxNumber(*text);
    if (!d) return documents::numberRefusal(box, *text);
    *read[i] = *d;
  }
  if (const LineCostRefusal refused = checkCostLimits(n)) return refused;
  const QString shown = QString::fromLatin1(kFiveDecimalCost);
  const QString typedBase = b.base;
  b.base = formatNumber(*base, shown);
  // Matters when finalCost refuses: the box then shows 0 instead of nothing. On success it is
  // overwritten.
  zeroWhenEmpty(b.finished);
  Decimal cost;
  if (const LineCostRefusal refused = supplier_line_cost::finalCost(b, typedBase, cost)) return refused;
  b.finished = formatNumber(cost, shown);
  return {};
}

}  // namespace orva::purchase
