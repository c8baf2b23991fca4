/*
 * Computes an order's totals by reading its lines twice, once for quantities and amounts and once
 * for the VAT summary, so the lines must not change in between.
 */
#include "documents/CustomerOrders.h"

#include "documents/DocumentStore.h"
#include "documents/DocumentTypes.h"
#include "documents/DocumentVariants.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::documents {

QString orderSeries(db::Database& data) { return typeSeries(data, doccode::kOrdCli, QStringLiteral("OC")); }

DocumentKey orderKey(int company, int year, int32_t number, const QString& series) {
  return {company, year, number, series};
}

OrderTotals orderTotals(db::Database& data, const DocumentKey& key) {
  OrderTotals t;
  DocumentStore orders(data, kCustomerOrders);
  for (auto lines = orders.lines(key); !lines.eof(); lines.moveNext()) {
    ++t.lines;
    const Currency quantity = lines.money(QStringLiteral("quantita"));
    // A zero promotion price means there is none. With `prezzo` 10, `przpro` 8 and quantity 3,
    // gross is 24, so the discount leaves out the cut from 10 to 8.
    const Currency promotion = lines.money(QStringLiteral("przpro"));
    const Currency unitPrice = promotion.isZero() ? lines.money(QStringLiteral("prezzo")) : promotion;
    t.net += lines.money(QStringLiteral("totrig"));
    t.gross += quantity * unitPrice;
    t.quantity += quantity;
    // Rounded at each line, not at the end: 1.4 and 1.4 give 1, then 2.4, so 2, where rounding the
    // sum 2.8 would give 3.
    if (!lines.isNull(QStringLiteral("colli")))
      t.parcels = (Currency::fromInt(t.parcels) + lines.money(QStringLiteral("colli"))).roundToInt();
  }
  const VatSummaryRule& rule = *kCustomerOrderVariants.vat;
  t.summary = summarizeVat(readVatLines(orders, key), VatRates::fromTable(data), rule);
  for (const VatSlot& slot : t.summary.table.sale) t.vat += slot.tax;
  t.discount = t.gross - t.net;
  t.total = t.net + t.vat;
  return t;
}

}  // namespace orva::documents
