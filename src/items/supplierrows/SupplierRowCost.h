#pragma once

#include <QString>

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
enum class SupplierRowBox { None, Base, Discount1, Discount2, Discount3, Goods, Levy, Finished };

// The outcome of the final-cost computation: either the box refused (with
// the message to show; the boxes are to be left as they are) or the texts
// the boxes show afterwards and the numbers a write stores.
struct SupplierRowCost {
  SupplierRowBox refused = SupplierRowBox::None;
  QString message;
  bool ok() const { return refused == SupplierRowBox::None; }

  double cost = 0;     // the final cost as computed, before it is shown
  QString baseText;    // costobw, "###,##0.000"
  QString levyText;    // conaiw: "0" in place of an empty box, else as typed
  QString finishedText;  // costofw, "###,##0.000"

  // What a write stores: the numbers the boxes show.
  double base = 0, discount1 = 0, discount2 = 0, discount3 = 0, levy = 0, finished = 0;
};

// The final cost of a supplier-list row.
//  1. The boxes that must hold a number, in the order the editor has always
//     checked them: second discount, final cost, base cost, first and third
//     discount. An empty box holds no number (a discount of nothing is
//     typed as 0). Then the levy (empty reads as 0; any other text must be a
//     number) and the goods discount, whose "a+b" must not add up to 0.
//     Numbers are read as typed (a point is the decimal comma) or as the
//     boxes show them ("1.234,500", thousands points with the comma), so a
//     cost of a thousand or more reads back as it shows.
//  2. c := base; each discount in turn: c := c - c x d / 100, unrounded.
//  3. A goods discount "a+b" within its first five characters, a not 0:
//     c := c x a / (a + b), rounded to 5 decimals (halves to even); "SM",
//     "OM", an empty text or a = 0 leave c as it is.
//  4. c := c + levy.
// Worked example: 100 less 10% less 10% is 81, by 10+1 is 73,63636, plus
// a levy of 0,5 is 74,13636, shown as "74,136".
SupplierRowCost supplierRowFinalCost(const SupplierRowCostBoxes& boxes);

}  // namespace orva::items
