/*
 * Keeps one row per company, customer and item in `ultprezzo`: the writer looks the row up by that
 * key, then adds or rewrites it, and the readers find it through the same lookup.
 */
#include "documents/LastPrice.h"

#include "documents/MasterChanges.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::documents {

namespace last_price {

// The item goes into the query as passed, with no trimming or padding here.
db::Recordset row(db::Database& data, int company, int32_t customer, const QString& item) {
  return db::Recordset::query(data, QStringLiteral("SELECT * FROM ultprezzo WHERE codute = ? AND codcli = ? AND articoli = ?"),
                              {company, customer, item});
}

}  // namespace last_price

LastPriceWrite recordLastPrice(db::Database& data, const LastPriceSale& sale, bool keepNewer) {
  // One customer's price of one item, not many rows of the last prices.
  const db::ChangedRecord changed(data, masters::kLastPrices.record({sale.company, sale.customer, itemKey(sale.item)}),
                                  {masters::kLastPrices.name});
  auto rs = last_price::row(data, sale.company, sale.customer, sale.item);
  if (rs.eof()) {
    rs = db::Recordset::table(data, QStringLiteral("ultprezzo"), QString());
    rs.addNew();
    rs.setField(QStringLiteral("codute"), sale.company);
    rs.setField(QStringLiteral("articoli"), sale.item);
    rs.setField(QStringLiteral("codcli"), sale.customer);
  } else {
    const QDate stored = rs.date(QStringLiteral("bdator"));
    // Only a strictly later stored date wins: a row of 10 March stays against a sale of 5 March,
    // but another sale of 10 March rewrites it. If either date is missing, the sale is written.
    if (keepNewer && stored.isValid() && sale.date.isValid() && stored > sale.date) return LastPriceWrite::KeptNewer;
    rs.edit();
  }
  // An invalid date is stored as null, so a later `keepNewer` call finds nothing to compare and
  // overwrites the row.
  rs.setField(QStringLiteral("bdator"), sale.date.isValid() ? QVariant(sale.date) : QVariant());
  sale.values.writeInto(rs);
  return rs.update() ? LastPriceWrite::Written : LastPriceWrite::Failed;
}

std::optional<LastSale> lastSale(db::Database& data, int company, int32_t customer, const QString& item) {
  auto rs = last_price::row(data, company, customer, item);
  if (rs.eof()) return std::nullopt;
  return LastSale{rs.money(QStringLiteral("prezzo")), rs.money(QStringLiteral("sconto"))};
}

// A recorded price of 0 and no record look alike here; `lastSale` tells them apart.
Currency lastSalePrice(db::Database& data, int company, int32_t customer, const QString& item) {
  const std::optional<LastSale> last = lastSale(data, company, customer, item);
  return last ? last->price : Currency();
}

}  // namespace orva::documents
