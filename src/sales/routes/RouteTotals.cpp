#include "sales/routes/RouteTotals.h"

#include <vector>

#include "documents/VatBreakdown.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::sales {

std::optional<RouteTotals> computeRouteTotals(db::Database& data, int32_t route) {
  const documents::VatRates rates = documents::VatRates::fromTable(data);
  struct ItemRow {
    qlonglong row;
    Currency quantity, price;
    std::optional<Currency> sold;
    int rate = 0;
  };
  std::vector<ItemRow> rows;
  {
    auto rs = db::Recordset::query(
        data,
        QStringLiteral("SELECT s.rowid AS riga, s.quantita, s.prezzo, s.diff, a.ivart FROM sgiro s LEFT JOIN articoli a "
                       "ON a.codart = s.articoli WHERE s.agente = ? AND COALESCE(s.stampa, '') <> 'S' "
                       "ORDER BY s.sgiro, s.codcliente, s.ns, s.rowid"),
        {route});
    for (; !rs.eof(); rs.moveNext()) {
      ItemRow r{rs.number(QStringLiteral("riga")), rs.money(QStringLiteral("quantita")),
                rs.money(QStringLiteral("prezzo")), std::nullopt, 0};
      if (!rs.isNull(QStringLiteral("diff"))) r.sold = rs.money(QStringLiteral("diff"));
      if (!rs.isNull(QStringLiteral("ivart")))
        if (const auto rate = rates.find(rs.text(QStringLiteral("ivart")))) r.rate = rate->rate;
      rows.push_back(r);
    }
  }
  RouteTotals totals;
  db::Transaction tx(data);
  for (ItemRow& r : rows) {
    const Decimal net = Decimal(r.quantity) * Decimal(r.price);
    totals.delivered += net + net.percent(Decimal(r.rate));
    if (!r.sold) {
      r.sold = r.quantity;
      if (!data.exec(QStringLiteral("UPDATE sgiro SET diff = ? WHERE rowid = ?"), {r.quantity.toVariant(), r.row}))
        return std::nullopt;
    }
    const Decimal sold = Decimal(*r.sold) * Decimal(r.price);
    totals.sold += sold + sold.percent(Decimal(r.rate));
  }
  if (!tx.commit()) return std::nullopt;
  return totals;
}

}  // namespace orva::sales
