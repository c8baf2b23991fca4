#include "items/supplierrows/SupplierRowCost.h"

#include <optional>

#include "items/card/ItemCost.h"
#include "items/card/ItemMessages.h"
#include "platform/format/ItalianNumber.h"

namespace orva::items {

SupplierRowCost supplierRowFinalCost(const SupplierRowCostBoxes& boxes) {
  SupplierRowCost out;
  const auto refuse = [&out](SupplierRowBox box, const QString& message) {
    out.refused = box;
    out.message = message;
    return out;
  };

  struct Checked {
    SupplierRowBox box;
    const QString* text;
    double* value;
  };
  const Checked numbers[] = {
      {SupplierRowBox::Discount2, &boxes.discount2, &out.discount2},
      {SupplierRowBox::Finished, &boxes.finished, &out.finished},
      {SupplierRowBox::Base, &boxes.base, &out.base},
      {SupplierRowBox::Discount1, &boxes.discount1, &out.discount1},
      {SupplierRowBox::Discount3, &boxes.discount3, &out.discount3},
  };
  for (const Checked& c : numbers) {
    const std::optional<double> v = parseTypedNumber(*c.text);
    if (!v) return refuse(c.box, kMsgBaseCostNotNumber);
    *c.value = *v;
  }
  out.levyText = boxes.levy.trimmed().isEmpty() ? QStringLiteral("0") : boxes.levy;
  const std::optional<double> levy = parseTypedNumber(out.levyText);
  if (!levy) return refuse(SupplierRowBox::Levy, kMsgBaseCostNotNumber);
  out.levy = *levy;
  if (goodsDiscountRefused(boxes.goods)) return refuse(SupplierRowBox::Goods, kMsgGoodsDiscountInvalid);

  double c = out.base;
  for (const double d : {out.discount1, out.discount2, out.discount3}) c = c - c * d / 100;
  c = applyGoodsDiscount(c, boxes.goods);
  c = c + out.levy;

  const QString pattern = QString::fromLatin1(kQuantityPattern);
  out.cost = c;
  out.finishedText = formatNumber(c, pattern);
  out.baseText = formatNumber(out.base, pattern);
  // The row keeps the final cost as the box shows it.
  out.finished = parseTypedNumber(out.finishedText).value_or(c);
  return out;
}

}  // namespace orva::items
