/*
 * Values each item row of a route twice, at the quantity to deliver and at the quantity sold, and
 * lets the VAT code of each line decide its rate in the two totals.
 */
#include "sales/routes/RouteTotals.h"

#include <vector>

#include "documents/DocumentVariants.h"
#include "platform/db/Database.h"
#include "sales/routes/RouteTable.h"

namespace orva::sales {

std::optional<RouteTotals> computeRouteTotals(db::Database& data, int32_t route) {
  using documents::kRouteGoodsLine;
  std::vector<documents::ExactVatLine> delivered, sold;
  db::Transaction tx(data);
  for (const RouteItemRow& r : readRouteItemRows(data, route)) {
    delivered.push_back({r.vat, documents::exactLineTotal(r.quantity, r.price, {}, {}, kRouteGoodsLine)});
    Currency soldQuantity = r.quantity;
    if (r.sold) {
      // A recorded 0 counts as a real quantity: with 10 to deliver, a row recorded as 0 counts 0,
      // while one never recorded counts and stores 10.
      soldQuantity = *r.sold;
    } else if (!data.exec(QStringLiteral("UPDATE sgiro SET diff = ? WHERE rowid = ?"),
                          {r.quantity.toVariant(), static_cast<qlonglong>(r.rowId)})) {
      // Leaving before the commit also drops the quantities stored for earlier rows.
      return std::nullopt;
    }
    sold.push_back({r.vat, documents::exactLineTotal(soldQuantity, r.price, {}, {}, kRouteGoodsLine)});
  }
  if (!tx.commit()) return std::nullopt;
  const documents::VatRates rates = documents::VatRates::fromTable(data);
  return RouteTotals{documents::exactVatTotals(delivered, rates, documents::kRouteGoodsVat).total(),
                     documents::exactVatTotals(sold, rates, documents::kRouteGoodsVat).total()};
}

}  // namespace orva::sales
