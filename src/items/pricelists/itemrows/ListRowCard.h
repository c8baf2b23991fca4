#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

#include "platform/types/Currency.h"

namespace orva {

namespace db {
class Database;
}

namespace items {

// The one-row card of an item in a sale list: the texts of its price boxes
// and the rules that fill them, exact to the rounding each names. Numbers
// are read as every box reads them (parseDecimal); an empty or unreadable
// box counts as 0.
struct CardPriceBoxes {
  QString cost;         // cosfinw
  QString markup;       // ricw
  QString price;        // prezzow
  QString margin;       // margw
  QString discount;     // scoprow
  QString promoPrice;   // preprow
  QString promoMargin;  // margpw
};

// The margin shown when the card opens: on the cost, (price - cost) / cost
// in percent, "##0.00"; empty when the cost is 0.
QString marginOnCost(const QString& price, const QString& cost);

// `calcola`: the sale price from the cost and the whole markup, the margin
// on that price, the promotion price from the discount and its margin on
// the item's cost `itemCost`. A margin that cannot be taken (a price or
// cost of 0) and a promotion without a discount keep their boxes' texts.
CardPriceBoxes recomputeCard(CardPriceBoxes boxes, const Currency& itemCost);

// What the card saves into its row; texts as in the boxes.
struct CardRowEdit {
  QString description, unit, vatCode, flag;
  QString markup, price, packaging;
  QString validFrom;
  QString discount, promoPrice, promoFrom, promoTo;
};

// An item code that is blank or the number zero names no item.
bool isNullItemCode(const QString& code);

// The checks of the save, in the order they refuse.
enum class CardRefusal { None, Description, Code, VatCode, Cost, Price, Unit };
CardRefusal checkCard(const QString& code, const QString& cost, const CardRowEdit& edit);

// Writes the card's fields into the first row of `item` in `list`: the
// description, unit, markup, sale price, packaging, VAT code and flag, the
// validity date and the promotion (discount, price, first and last day).
// One transaction. A VAT code `aliquote` lacks (UnknownVat) writes nothing.
enum class CardSave { Saved, BadValue, UnknownVat, Failed };
CardSave saveListRow(db::Database& data, const QString& list, const QString& item, const CardRowEdit& edit,
                     int workingYear);

// Deletes the first row of `item` in `list`, unless the item has moved
// (quantity on hand, sold or bought not 0 in the items master).
enum class CardDeletion { Deleted, Moved, Failed };
CardDeletion deleteListRow(db::Database& data, const QString& list, const QString& item);

}  // namespace items
}  // namespace orva
