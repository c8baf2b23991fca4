#include "purchase/orders/SupplierLineCost.h"

#include "items/card/ItemCost.h"
#include "items/pricelists/SalePrice.h"
#include "platform/format/ItalianNumber.h"
#include "platform/types/Decimal.h"

namespace orva::purchase {

std::optional<Decimal> lineBoxNumber(const QString& text) {
  const std::optional<Decimal> value = parseDecimal(text);
  if (!value || !value->fitsCurrency()) return std::nullopt;
  return value;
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

}  // namespace supplier_line_cost

LineField computeLineCost(SupplierLineBoxes& b) {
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
    if (!v) return c.box;
    c.value = *v;
  }
  const QString typedBase = b.base;
  b.base = formatNumber(numbers[0].value, kBaseShown);
  if (items::goodsDiscountRefused(b.goods)) return LineField::GoodsDiscount;
  zeroWhenEmpty(b.levy);
  if (!lineBoxNumber(b.levy)) return LineField::Levy;
  // The one final-cost rule of the item card, on the boxes just checked.
  const std::optional<Decimal> finished =
      items::finishedCost({typedBase, b.discount1, b.discount2, b.discount3, b.goods, b.levy, {}, {}});
  if (!finished || !finished->fitsCurrency()) return LineField::Base;
  const Decimal cost = *finished;
  b.finished = formatNumber(cost, kCostShown);

  zeroWhenEmpty(b.markup);
  zeroWhenEmpty(b.price);
  const std::optional<Decimal> price = lineBoxNumber(b.price);
  if (!price) return LineField::Price;
  // A sale price of its own is never recomputed.
  if (!price->isZero()) return LineField::None;
  const std::optional<Decimal> markup = lineBoxNumber(b.markup);
  if (!markup) return LineField::Markup;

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
  return LineField::None;
}

}  // namespace orva::purchase
