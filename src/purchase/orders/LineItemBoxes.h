#pragma once

#include "purchase/orders/SupplierLineItem.h"

class QLineEdit;

namespace orva {
class Form;
}
namespace orva::db {
class Database;
}

namespace orva::purchase {

// The boxes of a purchase line editor an item's view goes into; a box the
// editor lacks is null.
struct LineItemBoxes {
  QLineEdit *description, *vat, *supplierCode, *levy, *goods, *unit, *ean;
  QLineEdit *base, *finished, *discount1, *discount2, *discount3;
};

// Shows what `view` holds; a value none leaves its box as it is.
void showLineItemView(const LineItemBoxes& boxes, const LineItemView& view);

// The cost boxes every purchase line editor has, under their names
// (`costobw`, `sco1w`, `sco2w`, `sco3w`, `smw` with its tip, `conaiw`,
// `costofw`), the numbers right-aligned.
struct CostBoxes {
  QLineEdit *base, *discount1, *discount2, *discount3, *goods, *levy, *finished;
};
CostBoxes makeCostBoxes(Form& form);

// When the item box holds one of an item's barcodes: the item's code in
// the box, and the barcode typed (the variant received, not the item's
// first one) as the answer; empty otherwise.
QString takeTypedBarcode(db::Database* data, QLineEdit* itemBox);

// The barcode box still showing another item's barcode (the one an earlier
// search or typed barcode brought in) is emptied: the line is of `item`, and
// its goods would be counted on the other item's barcode. One of `item`'s
// own barcodes stays.
void dropOtherItemsBarcode(db::Database* data, QLineEdit* barcodeBox, const QString& item);

}  // namespace orva::purchase
