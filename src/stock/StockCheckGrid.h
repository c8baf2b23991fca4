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

// What the items-to-count selection hands to the stock check grid.
struct StockCheckSelection {
  QString order;         // "1" by code, "2" by description, "3" by supplier; else the archive's order
  QString stock;         // "4" all, "5" with stock on hand, "6" without
  int32_t supplier = 0;  // 0: every supplier
  QString supplierName;  // compared with `articoli.desfor`
  bool operator==(const StockCheckSelection&) const = default;
};

// The stock check grid's query: every item with a code, narrowed by the
// selection; each search box narrows it further from its text on, its new
// text replacing its own earlier condition (deleting characters widens the
// list again), and orders by its column.
class StockCheckGridQuery {
 public:
  explicit StockCheckGridQuery(const StockCheckSelection& selection);

  documents::ListQuery loaded() const;
  documents::ListQuery current() const;

  enum class Search { Description, Code, Supplier };
  void search(Search box, const QString& text);

 private:
  struct Condition {
    QString sql;
    QVariantList params;
  };
  documents::ListQuery build(bool withSearches, const QString& order) const;

  QList<Condition> base_;
  std::optional<Condition> searches_[3];
  QString loadOrder_, order_;
};

// The grid's totals over the rows it loaded: the items and their stock on
// hand summed exactly, an empty stock counting as 0.
struct StockCheckTotals {
  int rows = 0;
  Currency onHand;
};
StockCheckTotals stockCheckTotals(db::Database& data, const documents::ListQuery& query);

}  // namespace orva::stock
