#pragma once

#include <QString>
#include <optional>

#include "documents/PurchaseNumbers.h"
#include "platform/types/Decimal.h"

namespace orva::purchase {

// The boxes of the supplier-order line editor (`Ord01d`) a refusal can
// point at, and what a refusal of their numbers says: the purchase line
// check's (documents/PurchaseNumbers.h).
using LineField = documents::PurchaseBox;
using LineCostFault = documents::CostFault;
using LineCostRefusal = documents::CostRefusal;
using documents::CostNumbers;
using documents::checkCostLimits;
using documents::checkLineTotal;

// The texts of the boxes the line's cost and sale prices are computed from
// and shown in. Numbers read as every box reads them (parseDecimal: "12.5"
// is 12,5, "1.234,5" a thousand and more); an amount beyond what the line
// can store is refused as too large.
struct SupplierLineBoxes {
  QString vat;           // ivaw: its numeric value is the VAT rate
  QString base;          // costobw
  QString discount1;     // sco1w, percent
  QString discount2;     // sco2w
  QString discount3;     // sco3w
  QString goods;         // smw: "SM", "OM" or "a+b" (a bought, b more free)
  QString ordered;       // colliw
  QString levy;          // conaiw, packaging levy per unit
  QString finished;      // costofw
  QString markup;        // percew
  QString price;         // pvw, without VAT
  QString priceWithVat;  // pviw
};

// A box's number as the editor reads it, within what an amount of the
// line holds; none for an empty or unreadable box.
inline std::optional<Decimal> lineBoxNumber(const QString& text) { return documents::purchaseBoxNumber(text); }

// The refusal as the line editors say it, naming the box by its caption
// (a number too large as too large), whichever box the clerk is in.
QString lineCostMessage(const LineCostRefusal& refusal);

// The line's cost (`calcos`), on the boxes' texts, in the editor's order:
//  1. base, discounts and ordered quantity must be numbers (an empty box is
//     none); the base is shown again with three decimals, and that is what
//     a later run reads;
//  2. the base less each discount in turn, then the goods discount "a+b"
//     (c x a / (a + b), rounded to 5 decimals); a goods discount whose a
//     and b add up to 0 is refused rather than divided by;
//  3. plus the levy (an empty box becomes "0"); the final cost is shown
//     with three decimals;
//  4. an empty markup or sale price becomes "0"; a sale price that is not
//     zero is left as it is, with its markup and price with VAT: the rest
//     stops here;
//  5. otherwise a markup not zero gives the sale price, the unrounded cost
//     marked up, rounded to cents (halves to even); the price with VAT is
//     the price plus the VAT its code carries (a code of 50 or more carries
//     none, a code that reads 0 leaves the price with VAT as it is),
//     rounded to cents and raised to a step of five cents; both prices are
//     shown with two decimals, the markup as "#,##0.00".
// A box that holds no number, a negative cost or a discount above 100% is
// refused: the refusal leaves what the steps before it changed and names
// the box the focus goes to.
LineCostRefusal computeLineCost(SupplierLineBoxes& boxes);

// The display form of the received-line editors' base and final cost.
inline constexpr const char* kFiveDecimalCost = "###,###,##0.00000";

// The cost of the received-line editors (`calcos` of `Ord01`, `Ord13`,
// `Ord01b`), on the base, discounts, goods discount, levy and final cost:
//  1. an empty base cost reads "0" (with `leadingBlankIsZero`, as the
//     order's editor reads it, a base beginning with a blank too);
//  2. the base and the discounts must be numbers (an empty discount reads
//     0), the base not negative and no discount above 100%;
//  3. the base is shown again with five decimals;
//  4. the base less each discount in turn, then the goods discount "a+b"
//     (c x a / (a + b), rounded to five decimals; a and b adding up to 0
//     is refused), plus the levy (an empty levy or final cost becomes "0";
//     a negative levy or cost is refused);
//  5. the final cost is shown with five decimals: what the line stores.
// The quantities play no part.
LineCostRefusal computeReceivedLineCost(SupplierLineBoxes& boxes, bool leadingBlankIsZero);

}  // namespace orva::purchase
