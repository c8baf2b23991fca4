#pragma once

#include <QString>
#include <optional>

#include "platform/types/Decimal.h"

namespace orva::db {
class Database;
}

namespace orva::documents {

// The boxes of a purchase line's editor a refusal can point at.
enum class PurchaseBox {
  None,
  Item,          // codarw
  Ordered,       // colliw, "Q.Ordinata"
  Received,      // quanciw, "Q.Consegnata"
  Base,          // costobw, "Costo Base"
  Discount1,     // sco1w
  Discount2,     // sco2w
  Discount3,     // sco3w
  GoodsDiscount, // smw, "Sc. M."
  Levy,          // conaiw, "Conai"
  Finished,      // costofw, "Costo Finito"
  Markup,        // percew, "% Ricarica"
  Price,         // pvw, "P.Vendita"
  PriceWithVat,  // pviw, "P.V. + Iva"
};

// A box's number as the purchase editors read it (parseDecimal: "12.5" is
// 12,5, "1.234,5" a thousand and more), within what an amount of the line
// holds; none for an empty or unreadable box.
std::optional<Decimal> purchaseBoxNumber(const QString& text);

// What is wrong with a number of a purchase line's boxes.
enum class CostFault {
  NotNumeric,        // no number (letters, or nothing where a number is needed)
  TooLarge,          // a number of more whole digits than an amount holds
  Negative,          // a cost or a levy below zero: the item's costs would turn negative
  DiscountAbove100,  // a discount above 100%, which would make the cost negative
  TotalTooLarge,     // the line's total (final cost x quantity) beyond what an amount holds
};

// A refusal of a line's boxes: the box the focus goes to and why; no box
// (false) when there is none. It compares equal to the box it names.
struct CostRefusal {
  PurchaseBox box = PurchaseBox::None;
  CostFault fault = CostFault::NotNumeric;
  bool operator==(PurchaseBox other) const { return box == other; }
  explicit operator bool() const { return box != PurchaseBox::None; }
};

// The refusal of `box`, whose text is no number a purchase line takes
// (purchaseBoxNumber): too large when it holds a number beyond what an
// amount holds, else no number.
CostRefusal numberRefusal(PurchaseBox box, const QString& text);

// The limits of a line's cost boxes, on their numbers: no base cost, levy
// or final cost below zero, no discount above 100% (a negative discount
// raises the cost, as it always did). The first box out of bounds: the
// base, the three discounts, the levy, the final cost.
struct CostNumbers {
  Decimal base, discount1, discount2, discount3, levy, finished;
};
CostRefusal checkCostLimits(const CostNumbers& numbers);
// The line's total: final cost x `quantity` (the box `quantityBox`) within
// what an amount holds, every step exact; a refusal names the larger of
// the two factors.
CostRefusal checkLineTotal(const Decimal& finished, const Decimal& quantity, PurchaseBox quantityBox);

// The texts of a purchase line's number boxes as typed.
struct PurchaseBoxTexts {
  QString received, ordered, base, discount1, discount2, discount3, levy, finished, markup, price, priceWithVat;
};
// Their numbers, once read: a blank box the kind takes is 0.
struct PurchaseNumbers {
  Decimal received, ordered, base, discount1, discount2, discount3, levy, finished, markup, price, withVat;
};

// What a written purchase line takes from its item: its code as the items
// keep it, pieces per pack, type and group.
struct PurchaseItem {
  QString code;
  int pack = 1;
  QString type = QStringLiteral(" ");
  QString group = QStringLiteral(" ");
};
// The item of a line's code; none when the code names no item. A line
// without a code, or a text line, has none to look for: pack 1, a blank
// type and group.
std::optional<PurchaseItem> purchaseItemOf(db::Database& data, const QString& code);

}  // namespace orva::documents
