/*
 * Computes a supplier-list row's final cost from the texts of its boxes, without touching widgets
 * or the archive. The numeric texts are parsed and checked before any arithmetic, and the first
 * one refused ends the run. The result carries both the texts to show and the amounts to store, so
 * a caller must test ok() before using either.
 */
#include "items/supplierrows/SupplierRowCost.h"

#include "items/card/ItemMessages.h"
#include "platform/format/ItalianNumber.h"
#include "platform/PlatformMessages.h"

namespace orva::items {

// Named, not anonymous: the library is built in unity batches.
namespace supplier_row_cost_detail {

// The whole number of a text's leading digits; 0 without one.
int leadingWholeNumber(const QString& text) {
  int n = 0;
  for (QChar c : text) {
    // Stops at the first character that is not a digit, so "2,5" gives 2.
    if (c < u'0' || c > u'9') break;
    n = n * 10 + (c.unicode() - u'0');
  }
  return n;
}

}  // namespace supplier_row_cost_detail

std::optional<GoodsDiscount> supplierGoodsDiscount(const QString& text) {
  using supplier_row_cost_detail::leadingWholeNumber;
  const auto parts = splitGoodsDiscount(text);
  if (!parts) return std::nullopt;
  return GoodsDiscount{leadingWholeNumber(parts->paid), leadingWholeNumber(parts->free)};
}

SupplierRowCost supplierRowFinalCost(const SupplierRowCostBoxes& boxes) {
  SupplierRowCost out;
  const auto refuse = [&out](SupplierRowBox box) {
    out.refused = box;
    out.message = kMsgNotNumeric;
    return out;
  };

  struct Checked {
    SupplierRowBox box;
    const QString* text;
    Decimal value;
  };
  // The array order decides which box is refused when several are wrong, and the references below
  // pick values by position, so a reorder must change both. Finished is checked here but its value
  // is not used.
  Checked numbers[] = {
      {SupplierRowBox::Discount2, &boxes.discount2, {}},
      {SupplierRowBox::Finished, &boxes.finished, {}},
      {SupplierRowBox::Base, &boxes.base, {}},
      {SupplierRowBox::Discount1, &boxes.discount1, {}},
      {SupplierRowBox::Discount3, &boxes.discount3, {}},
  };
  for (Checked& c : numbers) {
    // Beyond what the row's amounts hold is no number either.
    const std::optional<Decimal> v = parseDecimal(*c.text);
    if (!v || !v->fitsCurrency()) return refuse(c.box);
    c.value = *v;
  }
  const Decimal& discount2 = numbers[0].value;
  const Decimal& base = numbers[2].value;
  const Decimal& discount1 = numbers[3].value;
  const Decimal& discount3 = numbers[4].value;
  out.levyText = boxes.levy.trimmed().isEmpty() ? QStringLiteral("0") : boxes.levy;
  const std::optional<Decimal> levy = parseDecimal(out.levyText);
  if (!levy || !levy->fitsCurrency()) return refuse(SupplierRowBox::Levy);

  Decimal c = base;
  for (const Decimal& d : {discount1, discount2, discount3}) c = c - c.percent(d);
  // The goods ratio comes before the levy, which is therefore not reduced by it: 10 with "2+1" and
  // a levy of 1 gives 6,66667 + 1 = 7,66667, not 7,33333.
  c = applyGoodsDiscount(c, supplierGoodsDiscount(boxes.goods));
  c = c + *levy;

  const QString pattern = QString::fromLatin1(kQuantityPattern);
  out.cost = c;
  out.finishedText = formatNumber(c, pattern);
  out.baseText = formatNumber(base, pattern);
  out.base = base.toCurrency();
  out.discount1 = discount1.toCurrency();
  out.discount2 = discount2.toCurrency();
  out.discount3 = discount3.toCurrency();
  out.levy = levy->toCurrency();
  // The row keeps the final cost as the box shows it.
  out.finished = parseDecimal(out.finishedText).value_or(c).toCurrency();
  return out;
}

}  // namespace orva::items
