#pragma once

#include <QString>
#include <QVariantList>
#include <optional>

#include "platform/types/Currency.h"
#include "platform/types/Decimal.h"

namespace orva::db {
class Database;
}

namespace orva::items {

// The prices of a sale price-list row. Every writer of list prices (the row
// editor, the generation of rows, the recalculation by subgroup, the lists
// an item is added to, the one-row card) builds its rule from the pieces
// below; they differ only in where they round, which VAT rate they take and
// whether they raise the public price to a step of cents. Every step is
// exact (Decimal): a rule rounds the value it describes, where it says, so
// a price that sits on a half rounds as the rule is written. Computed
// roundings go halves to even; only the display formats round halves away
// from zero.

// Cost plus a markup percent of it, unrounded: the sale price without VAT.
Decimal markedUp(const Decimal& cost, const Decimal& markupPercent);
// The one-row card's variant: a whole markup (the typed one rounded halves
// to even) and its share rounded to a fixed-point amount before it is added.
Currency markedUpByWholePercent(Currency cost, const Decimal& typedMarkupPercent);
// An amount plus a VAT percent of it, unrounded.
Decimal withVat(const Decimal& amount, const Decimal& vatPercent);
// A price less a discount percent of it, unrounded.
Decimal lessDiscount(const Decimal& price, const Decimal& discountPercent);

// Raising a public price to a step of cents, judged on the second decimal
// digit of its fraction rounded to 2 decimals (halves to even):
//  Five: 1 to 4 go up to 5, 6 to 9 to the next tenth (0 and 5 stay);
//  Ten: 1 to 9 go up to the next tenth.
// The step is added to the price as it stands: 9.556 becomes 9.596, and
// 2851.475 (fraction .475, to two decimals .48) becomes 2851.495.
enum class CentStep { None, Five, Ten };
// The step a cents box offers: 5, 10, anything else none.
CentStep centStepOf(int cents);
Decimal raiseToCentStep(const Decimal& price, CentStep step);

// The VAT percent of a code as the VAT table holds it (its `perce` rounded
// to a whole number, halves to even); 0 when the table has no such code.
int vatTableRate(db::Database& data, const QString& code);
// The VAT percent a code carries in itself, its numeric value ("22" gives
// 22, "04" 4, a code without leading digits 0). With NoRateFrom50 the codes
// of 50 or more, codes without a rate, give 0.
enum class CodeRate { AsWritten, NoRateFrom50 };
Decimal codeVatRate(const QString& code, CodeRate rule);

// The row editor's computation of one row.
struct RowPriceInputs {
  Decimal cost;
  Decimal markup;
  Decimal price;        // sale price in its field (kept in a manual-price list when not 0)
  Decimal discount;     // taken to 4 decimals
  Decimal publicPrice;  // public price in its field (kept in a manual-price list when not 0)
  int vatRate = 0;
  bool manualList = false;  // the list takes typed prices as they are
};
struct RowPrices {
  Decimal price;        // 3 decimals, or as typed when kept
  Decimal discounted;   // 3 decimals
  Decimal publicPrice;  // 3 decimals, or as typed when kept; in other than manual lists on a step of 5 cents
};
RowPrices rowPrices(const RowPriceInputs& in);

// The same on the texts of the editor's fields (typed or shown in the
// Italian form): an empty or unreadable field counts as 0 and shows "0"
// afterwards; the sale, discounted and cost fields come back with 3
// decimals, the public price with 2; markup and discount keep their text.
struct RowPriceTexts {
  QString cost, markup, price, discount, discounted, publicPrice;
};
RowPriceTexts calco(RowPriceTexts fields, int vatRate, bool manualList);

// A sale price raised by a typed amount and its public price: VAT at `vatRate`
// on the new sale price, rounded to 3 decimals. No markup, discount or step.
struct RaisedPrices {
  Decimal price;
  Decimal publicPrice;
};
RaisedPrices raisedPrices(const Decimal& price, const Decimal& amount, int vatRate);

// Adds `amount` to the sale price of every `listi01` row that `rowSetSql`
// selects (a single-table SELECT of `listi01`, as the editor shows its rows,
// with `params` bound) and recomputes its public price with the rate of the
// row's VAT code in the VAT table. A row without a sale price has nothing
// to raise and stays as it is. One transaction: the number of rows changed,
// or nothing when the store refused (and nothing changed).
std::optional<int> raiseListPrices(db::Database& data, const QString& rowSetSql, const QVariantList& params,
                                   const Decimal& amount);

// The prices the generation writes into a row made from an item: cost
// marked up by the group's markup rounded to `decimals`; the public price
// from that with the VAT the code carries (none from 50), rounded to 2
// decimals and raised to the cents step.
struct GeneratedPrices {
  Decimal price;        // up to 5 decimals: a Double field keeps them
  Decimal publicPrice;  // 2 decimals
};
GeneratedPrices generatedPrices(const Decimal& cost, const Decimal& markup, const QString& vatCode, int decimals,
                                CentStep step);
// The sale price a row copied from another list gets: the source price
// marked up by the list's markup, rounded to `decimals`.
Decimal copiedPrice(const Decimal& sourcePrice, const Decimal& markup, int decimals);

// The public price the recalculation by subgroup proposes: cost marked up
// by the subgroup's markup, unrounded, plus the VAT its code carries (every
// code), rounded to 2 decimals; no step.
Decimal subgroupPublicPrice(const Decimal& cost, const Decimal& markup, const QString& vatCode);

}  // namespace orva::items
