#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "platform/types/Currency.h"
#include "platform/types/Decimal.h"

namespace orva {

namespace db {
class Database;
}

namespace items {

// Enter on the price cell of an item's row: a cell that reads as zero
// (empty, or the number 0) gets the item's cost marked up by the row's
// markup, unrounded; a price already there is kept (nothing).
std::optional<Decimal> priceForZeroCell(const QString& cellText, const Decimal& cost, const Decimal& markup);

// The item the items list handed over, as a list row copies it.
struct ListedItem {
  QString code;  // blank-padded to 15
  QString description, unit, vatCode, supplierCode, supplier, group;
  int packaging = 0;
  Currency cost;
  bool operator==(const ListedItem&) const = default;
};
// The item of a row of the items list, each text in the width the item's
// fields hold it (the description 35, the unit and VAT code 2, the
// supplier's code 10, the group 45, the supplier the 35 a list row keeps).
ListedItem listedItem(const QString& code, const QString& description, const QString& unit, int packaging,
                      const QString& vatCode, const QString& supplierCode, const QString& supplier,
                      const QString& group, const Currency& cost);

// A sale list as the grid of lists holds it.
struct ListChoice {
  QString code;
  QString description;
  bool ticked = false;
  QVariant markup;  // none counts as 0
  QDate validFrom;
  QVariant price;   // none: the cost marked up by the markup
};

// The item's price in a list: its cost marked up by the list's markup
// (none counts as 0), unrounded.
Decimal priceInList(const Currency& cost, const QVariant& markup);

// Ticks every list ("Si") and puts the item's price in it into its working
// column `prezzo`, in one transaction. False when the store refused.
bool tickAndPriceLists(db::Database& data, const Currency& cost);

// Writes the item's row in every ticked list, in the order given: the row
// the list already has for the item is updated, a missing one is added, so a
// list never holds the item twice. A new row is in no subgroup ("."); an
// updated row keeps its subgroup, public price and promotion. One
// transaction: the number of rows written, or nothing when the store
// refused (and nothing was written). `onList` hears of every list before it
// is written.
std::optional<int> addItemToLists(db::Database& data, const ListedItem& item, const QList<ListChoice>& lists,
                                  QDate today, const std::function<void(const ListChoice&)>& onList = {});

}  // namespace items
}  // namespace orva
