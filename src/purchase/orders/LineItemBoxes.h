#pragma once

#include "purchase/orders/SupplierLineItem.h"

class QLineEdit;

namespace orva::purchase {

// The boxes of a purchase line editor an item's view goes into; a box the
// editor lacks is null.
struct LineItemBoxes {
  QLineEdit *description, *vat, *supplierCode, *levy, *goods, *unit, *ean;
  QLineEdit *base, *finished, *discount1, *discount2, *discount3;
};

// Shows what `view` holds; a value none leaves its box as it is.
void showLineItemView(const LineItemBoxes& boxes, const LineItemView& view);

}  // namespace orva::purchase
