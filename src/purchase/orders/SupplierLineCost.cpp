#include "purchase/orders/SupplierLineCost.h"

#include "app/SharedMessages.h"
#include "documents/AmountMessages.h"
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
  using supplier_line_cost::captionOf;
  switch (r.fault) {
    case LineCostFault::NotNumeric: break;
    case LineCostFault::Negative: return kMsgCostNegative.arg(captionOf(r.box));
    case LineCostFault::DiscountAbove100: return documents::kMsgAmountDiscountAbove100.arg(captionOf(r.box));
    case LineCostFault::TotalTooLarge: return documents::kMsgAmountLineTooLarge.arg(captionOf(r.box));
  }
  return kMsgNotNumeric;
}

QString lineCostMessageElsewhere(const LineCostRefusal& r) {
  if (r.fault == LineCostFault::NotNumeric && r.box != LineField::None)
    return kMsgBoxNotNumeric.arg(supplier_line_cost::captionOf(r.box));
  return lineCostMessage(r);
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
  if (!levy) return {LineField::Levy};
  const std::optional<Decimal> finished =
      items::finishedCost({typedBase, b.discount1, b.discount2, b.discount3, b.goods, b.levy, {}, {}});
  if (!finished || !finished->fitsCurrency()) return {LineField::Base};
  if (const LineCostRefusal refused = checkCostLimits({{}, {}, {}, {}, *levy, *finished})) return refused;
  cost = *finished;
  return {};
}

}  // namespace supplier_line_cost

LineCostRefusal computeLineCost(SupplierLineBoxes& b) {
  using namespace supplier_line_cost;
  const int vatRate = static_cast<int>(items::codeVatRate(b.vat, items::CodeRate::AsWritten).rounded(0).units());

  struct Checked {
    LineField box;
    const QString* text;
    Decimal value;
  };
  Checked numbers[] = {{LineField::Base, &b.base, {}},
                       {LineField::Discount1, &b.discount1, {}},
                       {LineField::Discount2, &b.discount2, {}},
                       {LineField::Discount3, &b.discount3, {}},
                       {LineField::Ordered, &b.ordered, {}}};
  for (Checked& c : numbers) {
    const std::optional<Decimal> v = lineBoxNumber(*c.text);
    if (!v) return {c.box};
    c.value = *v;
  }
  const CostNumbers limits{numbers[0].value, numbers[1].value, numbers[2].value, numbers[3].value, {}, {}};
  if (const LineCostRefusal refused = checkCostLimits(limits)) return refused;
  const QString typedBase = b.base;
  b.base = formatNumber(numbers[0].value, kBaseShown);
  Decimal cost;
  if (const LineCostRefusal refused = finalCost(b, typedBase, cost)) return refused;
  b.finished = formatNumber(cost, kCostShown);

  zeroWhenEmpty(b.markup);
  zeroWhenEmpty(b.price);
  const std::optional<Decimal> price = lineBoxNumber(b.price);
  if (!price) return {LineField::Price};
  // A sale price of its own is never recomputed.
  if (!price->isZero()) return {};
  const std::optional<Decimal> markup = lineBoxNumber(b.markup);
  if (!markup) return {LineField::Markup};

  Decimal salePrice = *price;
  if (!markup->isZero()) salePrice = items::markedUp(cost, *markup).rounded(2);
  if (vatRate != 0) {
    Decimal withVat = vatRate >= 50 ? salePrice : items::withVat(salePrice, vatRate).rounded(2);
    withVat = items::raiseToCentStep(withVat, items::CentStep::Five);
    b.priceWithVat = formatNumber(withVat, kPriceShown);
  } else if (const std::optional<Decimal> kept = parseDecimal(b.priceWithVat)) {
    b.priceWithVat = formatNumber(*kept, kPriceShown);
  }
  b.price = formatNumber(salePrice, kPriceShown);
  b.markup = formatNumber(*markup, kMarkupShown);
  return {};
}

LineCostRefusal computeReceivedLineCost(SupplierLineBoxes& b, bool leadingBlankIsZero) {
  using supplier_line_cost::zeroWhenEmpty;
  if (b.base.isEmpty() || (leadingBlankIsZero && b.base.startsWith(u' '))) b.base = QStringLiteral("0");
  const std::optional<Decimal> base = lineBoxNumber(b.base);
  if (!base) return {LineField::Base};
  CostNumbers n{*base, {}, {}, {}, {}, {}};
  const std::pair<LineField, const QString*> discounts[] = {
      {LineField::Discount1, &b.discount1}, {LineField::Discount2, &b.discount2}, {LineField::Discount3, &b.discount3}};
  Decimal* read[] = {&n.discount1, &n.discount2, &n.discount3};
  for (int i = 0; i < 3; ++i) {
    const auto& [box, text] = discounts[i];
    if (text->trimmed().isEmpty()) continue;
    const std::optional<Decimal> d = lineBoxNumber(*text);
    if (!d) return {box};
    *read[i] = *d;
  }
  if (const LineCostRefusal refused = checkCostLimits(n)) return refused;
  const QString shown = QString::fromLatin1(kFiveDecimalCost);
  const QString typedBase = b.base;
  b.base = formatNumber(*base, shown);
  zeroWhenEmpty(b.finished);
  Decimal cost;
  if (const LineCostRefusal refused = supplier_line_cost::finalCost(b, typedBase, cost)) return refused;
  b.finished = formatNumber(cost, shown);
  return {};
}

}  // namespace orva::purchase
