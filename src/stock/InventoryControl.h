#pragma once

#include <QString>
#include <QVariantList>
#include <optional>

#include "documents/ListConditions.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::stock {

// What the inventory control selection hands to its list.
struct InventoryControlSelection {
  QString countType;     // "1" counted by the handheld ("I" in `finv`), "2" not counted, blank every item
  QString stock;         // "4" all, "5" with stock on hand, "6" without
  int32_t supplier = 0;  // 0: every supplier
  QString supplierName;  // compared with `articoli.desfor`
  bool onlyDifferences = false;  // only the items whose count differs from their stock; stock read from `cgia`
  bool operator==(const InventoryControlSelection&) const = default;
};

// The inventory control list's query. The count type always holds; each
// search box replaces the other boxes' condition and the supplier and stock
// choices, and a box's new text replaces its own earlier condition, so
// deleting characters widens the list again. A click on the code,
// description or picking heading orders by that column, descending first,
// and each further click on the same heading turns the direction.
class InventoryControlQuery {
 public:
  explicit InventoryControlQuery(const InventoryControlSelection& selection);

  // The list as it loads, on which the differences are written and totalled.
  documents::ListQuery loaded() const;
  // The list as the grid shows it now.
  documents::ListQuery current() const;

  enum class Search { Description, Group, Supplier, Code };
  void search(Search box, const QString& text);
  // The heading of grid column `column` (1 code, 2 description, 5 picking;
  // any other changes nothing). True when the order changed.
  bool sortBy(int column);

 private:
  struct Condition {
    QString sql;
    QVariantList params;
  };
  documents::ListQuery build(const QList<Condition>& conditions, const QString& order) const;
  QList<Condition> loadConditions() const;

  InventoryControlSelection selection_;
  std::optional<Condition> search_;  // the last search box's condition
  QString order_;
  QString directions_[3];  // of the code, description and picking headings
};

// The list's totals, over the rows it loaded: the counted quantities, the
// stock and the differences summed exactly, and the items listed.
struct InventoryControlTotals {
  int rows = 0;
  Currency counted, onHand, difference;
};

// Writes each listed item's difference (`qdif`: its count less its stock,
// an empty quantity counting as 0) and totals the list, in one transaction.
// Nothing when the store refuses a write.
std::optional<InventoryControlTotals> writeDifferences(db::Database& data, const InventoryControlSelection& selection);

// The reserve notes of the handheld count for one item, as the report
// prints them: "Riserve: " and the first thirteen notes, then up to four
// further lines of thirteen, each only when its first note begins with
// something other than a blank; every note cut or blank-padded to five
// characters; notes past the sixty-fifth are not printed.
QStringList reserveLines(const QStringList& notes);
QStringList itemReserves(db::Database& data, const QString& item);

}  // namespace orva::stock
