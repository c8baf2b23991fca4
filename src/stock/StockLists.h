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

// What the stock selections hand to their lists.
struct StockSelection {
  QString position;      // `tipart`: "1" in the price list, "2" not, blank all
  QString stock;         // "4" all, "5" with stock on hand, "6" without
  int32_t supplier = 0;  // 0: every supplier
  QString supplierName;  // compared with `articoli.desfor`
  QString firstItem;     // lowest item code; blank: from the first
  QString lastItem;      // highest; blank (or starting with a blank): no upper bound
  bool operator==(const StockSelection&) const = default;
};

// The two stock lists: every chosen item, or the items whose stock has come
// down to their minimum (never an item without a minimum).
enum class StockList { Stock, BelowMinimum };

// The list's query: the load's condition, and the search boxes' own
// conditions. A box's new text replaces that box's earlier condition, so
// deleting characters widens the list again. In the stock list the
// description and code searches replace the selection's condition (any item
// can be found), the supplier search narrows what is in force; in the
// below-minimum list every search narrows the selection.
class StockListQuery {
 public:
  StockListQuery(StockList list, const StockSelection& selection);

  // The list as it loads, for the totals.
  documents::ListQuery loaded() const;
  // The list as the grid shows it now.
  documents::ListQuery current() const;

  void searchDescriptionFrom(const QString& text);  // descriptions from `text` on
  void searchDescriptionContaining(const QString& text);  // Enter: descriptions holding it; empty: every item
  void searchCodeFrom(const QString& text);
  void searchSupplierFrom(const QString& text);

 private:
  struct Condition {
    QString sql;
    QVariantList params;
  };
  documents::ListQuery build(const QList<Condition>& conditions, const QString& order) const;

  StockList list_;
  QList<Condition> base_;  // the load's condition, or what a replacing search put there
  std::optional<Condition> description_, code_, supplier_;
  QString order_;
};

// The totals under a list, over the rows it loaded: the counters summed
// exactly, and the value as each row's stock x finished cost rounded to the
// cent, then summed. An empty counter counts as 0.
struct StockTotals {
  int rows = 0;
  Currency counted, received, returned, sold, onHand, value;
};
StockTotals stockTotals(db::Database& data, const documents::ListQuery& query);

// The stock choice the reports apply to each row: "5" passes over the rows
// without stock, "6" those with stock.
bool passesStockChoice(const QString& choice, Currency onHand);

}  // namespace orva::stock
