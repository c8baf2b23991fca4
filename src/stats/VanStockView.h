#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

#include "platform/types/Currency.h"
#include "print/PrintedDocument.h"

namespace orva::db {
class Database;
}

namespace orva::stats {

// The van stock per item, over the rows of the last van run in `stati03`:
// code, description and unit with the sums of the inventoried, loaded, sold
// and stock quantities and the stock value (stock x finished cost, row by
// row), by description.
const QString& vanStockQuery();

// The five totals under the grid, each the exact sum of its column over
// the items; an item whose sum is empty counts as 0.
struct VanTotals {
  int items = 0;
  Currency inventoried, loaded, sold, stock, value;
};
VanTotals vanStockTotals(db::Database& data);

// A total as its box shows it: "#,###,##0.00".
QString vanTotalText(Currency total);

// The title beside "Trasportatore": the carrier's code, three blanks, its
// name filled to 35, "dal " and the first day, " al " and the last; a
// bound not given shows nothing.
QString vanTitle(int32_t carrier, const QString& name, int32_t from, int32_t to);
// The detail form's caption: company code and name (filled to 30) and year.
QString vanCaption(int company, const QString& companyName, int year);

// The texts of the five totals boxes, as the print takes them.
struct VanTotalTexts {
  QString inventoried, loaded, sold, stock, value;
};
// The print of the van stock: the items of vanStockQuery() in its order,
// the stock value as "#,###,##0.000"; in the header the period's bounds,
// the carrier's name and the totals' texts.
print::PrintedDocument vanStockDocument(db::Database& data, int company, const QString& carrierName, int32_t from,
                                        int32_t to, const VanTotalTexts& totals, const QDateTime& now);
inline constexpr const char* kVanStockFigures[] = {"trasportatore", "totinv", "totcar", "totven", "totgia", "totval"};

}  // namespace orva::stats
