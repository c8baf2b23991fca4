#include "sales/orders/OrderTotals.h"

#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::sales {

using documents::DocumentStore;

OrderTotals orderTotals(db::Database& data, const documents::DocumentKey& key) {
  OrderTotals t;
  DocumentStore orders(data, documents::kCustomerOrders);
  for (auto lines = orders.lines(key); !lines.eof(); lines.moveNext()) {
    ++t.lines;
    const Currency quantity = lines.money(QStringLiteral("quantita"));
    const Currency promotion = lines.money(QStringLiteral("przpro"));
    const Currency unitPrice = promotion.isZero() ? lines.money(QStringLiteral("prezzo")) : promotion;
    t.net += lines.money(QStringLiteral("totrig"));
    t.gross += quantity * unitPrice;
    t.quantity += quantity;
    if (!lines.isNull(QStringLiteral("colli")))
      t.parcels = (Currency::fromInt(t.parcels) + lines.money(QStringLiteral("colli"))).roundToInt();
  }
  const documents::VatSummaryRule& rule = *documents::kCustomerOrderVariants.vat;
  t.summary = documents::summarizeVat(documents::readVatLines(orders, key), documents::VatRates::fromTable(data), rule);
  for (const documents::VatSlot& slot : t.summary.table.sale) t.vat += slot.tax;
  t.discount = t.gross - t.net;
  t.total = t.net + t.vat;
  return t;
}

bool applyOrderDiscount(db::Database& data, const documents::DocumentKey& key, Currency discount) {
  const documents::DocumentVariants& rules = documents::kCustomerOrderVariants;
  db::Transaction tx(data);
  // Every line, those without a line number too.
  for (auto lines = DocumentStore(data, documents::kCustomerOrders).lines(key); !lines.eof(); lines.moveNext()) {
    const bool text = lines.text(QStringLiteral("tipmov")).trimmed() == QStringLiteral("NO");
    const Currency total = documents::lineTotal(lines.money(QStringLiteral("quantita")),
                                                lines.money(QStringLiteral("prezzo")), discount,
                                                text ? rules.textLine : rules.itemLine);
    lines.edit();
    lines.setField(QStringLiteral("sconto"), discount);
    lines.setField(QStringLiteral("totrig"), total);
    if (!lines.update()) return false;
  }
  return tx.commit();
}

}  // namespace orva::sales
