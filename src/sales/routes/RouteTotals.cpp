#include "sales/routes/RouteTotals.h"

#include "documents/VatBreakdown.h"
#include "platform/db/Database.h"
#include "sales/routes/RouteTable.h"

namespace orva::sales {

std::optional<RouteTotals> computeRouteTotals(db::Database& data, int32_t route) {
  const documents::VatRates rates = documents::VatRates::fromTable(data);
  RouteTotals totals;
  db::Transaction tx(data);
  for (const RouteItemRow& r : readRouteItemRows(data, route)) {
    const std::optional<documents::VatRate> vat = rates.find(r.vat);
    const Decimal rate = vat ? vat->rate : 0;
    const Decimal net = Decimal(r.quantity) * Decimal(r.price);
    totals.delivered += net + net.percent(rate);
    Currency sold = r.quantity;
    if (r.sold) {
      sold = *r.sold;
    } else if (!data.exec(QStringLiteral("UPDATE sgiro SET diff = ? WHERE rowid = ?"),
                          {r.quantity.toVariant(), static_cast<qlonglong>(r.rowId)})) {
      return std::nullopt;
    }
    const Decimal soldValue = Decimal(sold) * Decimal(r.price);
    totals.sold += soldValue + soldValue.percent(rate);
  }
  if (!tx.commit()) return std::nullopt;
  return totals;
}

}  // namespace orva::sales
