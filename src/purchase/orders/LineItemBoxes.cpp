#include "purchase/orders/LineItemBoxes.h"

#include <QLineEdit>

namespace orva::purchase {

void showLineItemView(const LineItemBoxes& b, const LineItemView& v) {
  for (const auto& [box, value] : std::initializer_list<std::pair<QLineEdit*, const std::optional<QString>*>>{
           {b.description, &v.description}, {b.vat, &v.vat}, {b.supplierCode, &v.supplierCode}, {b.levy, &v.levy},
           {b.goods, &v.goods}, {b.unit, &v.unit}, {b.ean, &v.ean}, {b.base, &v.base}, {b.finished, &v.finished},
           {b.discount1, &v.discount1}, {b.discount2, &v.discount2}, {b.discount3, &v.discount3}})
    if (box && *value) box->setText(**value);
}

}  // namespace orva::purchase
