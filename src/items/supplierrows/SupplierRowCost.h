#pragma once

#include <QString>
#include <optional>

#include "items/card/ItemCost.h"
#include "platform/types/Currency.h"
#include "platform/types/Decimal.h"

namespace orva::items {

// The texts of the supplier-list row editor's cost boxes, as the final-cost
// computation reads them.
struct SupplierRowCostBoxes {
  QString base;       // costobw, "Costo base"
  QString discount1;  // sco1w, percent
  QString discount2;  // sco2w
  QString discount3;  // sco3w
  QString goods;      // smw: "a+b" (a bought, b more free), "SM", "OM" or empty
  QString levy;       // conaiw, packaging levy per unit
  QString finished;   // costofw, "Costo finito": always replaced by the result
};

// The box a refusal points at.
enum class SupplierRowBox { None, Base, Discount1, Discount2, Discount3, Levy, Finished };

// The outcome of the final-cost computation: either the box refused (with
// the message to show; the boxes are to be left as they are) or the texts
// the boxes show afterwards and the numbers a write stores.
struct SupplierRowCost {
  SupplierRowBox refused = SupplierRowBox::None;
  QString message;
  bool ok() const { return refused == SupplierRowBox::None; }

  Decimal cost;        // the final cost as computed, before it is shown
  QString baseText;    // costobw, "###,##0.000"
  QString levyText;    // conaiw: "0" in place of an empty box, else as typed
  QString finishedText;  // costofw, "###,##0.000"

  // What a write stores: the numbers the boxes show.
  Currency base, discount1, discount2, discount3, levy, finished;
};

// The goods discount as this editor reads it: a and b are the whole numbers
// of their leading digits, 0 when the text does not start with one ("10+1"
// is 10 and 1, "-2+4" is 0 and 4, " 3+1" is 0 and 1).
std::optional<GoodsDiscount> supplierGoodsDiscount(const QString& text);

// The final cost of a supplier-list row.
//  1. The boxes that must hold a number, in the order the editor has always
//     checked them: second discount, final cost, base cost, first and third
//     discount. An empty box holds no number (a discount of nothing is
//     typed as 0). Then the levy (empty reads as 0; any other text must be a
//     number). Numbers are read as every box reads them (parseDecimal), so
//     a cost of a thousand or more reads back as it shows ("1.234,500").
//  2. c := base; each discount in turn: c := c - c x d / 100, exact.
//  3. A goods discount "a+b" within its first five characters
//     (supplierGoodsDiscount), a not 0: c := c x a / (a + b), rounded to 5
//     decimals (halves to even); "SM", "OM", an empty text or a = 0 leave
//     c as it is.
//  4. c := c + levy; the final cost box shows c to 3 decimals, halves away
//     from zero.
// Worked example: 100 less 10% less 10% is 81, by 10+1 is 73,63636, plus
// a levy of 0,5 is 74,13636, shown as "74,136".
SupplierRowCost supplierRowFinalCost(const SupplierRowCostBoxes& boxes);

}  // namespace orva::items
