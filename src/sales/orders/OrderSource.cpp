#include "sales/orders/OrderSource.h"

#include "documents/DocumentStore.h"
#include "documents/LastPrice.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sales/orders/PerishableGoods.h"

namespace orva::sales {

namespace order_source {

// The header fields a document made from an order takes over.
constexpr const char* kHeaderFields[] = {"dsccliente", "cliente", "codsede", "dscsede", "regis",
                                         "commesso",   "codlis",  "agente",  "codtra"};
// The order line fields a document line copies as they are.
constexpr const char* kCopiedLineFields[] = {
    "articoli", "imballo", "prezzo", "costof", "cosmp", "quantita", "bflag1", "bflag2", "descrizione", "iva",
    "totrig", "eanrig", "colli", "lotto", "codafo", "scopro", "przpro", "sconto", "sconto2", "commesso",
    "dsccolore", "taglia", "desfor", "desgru", "tipmov"};
// And the last price copies these: the order's prices are net of VAT.
constexpr const char* kLastPriceFields[] = {"quantita", "descrizione", "sconto", "colli", "iva",
                                            "eanrig", "unitam", "imballo", "costof", "prezzo"};

}  // namespace order_source

std::optional<OrderSource> readOrderSource(db::Database& data, int company, int year, int32_t number) {
  OrderSource source;
  source.key = {company, year, number, QString()};
  std::optional<db::Recordset> order = documents::DocumentStore(data, documents::kCustomerOrders).header(source.key);
  if (!order) return std::nullopt;
  for (const char* f : order_source::kHeaderFields)
    source.header.set(QString::fromLatin1(f), order->field(QString::fromLatin1(f)));
  source.customer = static_cast<int32_t>(order->number(QStringLiteral("cliente")));
  source.term = order->field(QStringLiteral("codpagamento"));
  order.reset();
  const std::optional<PaymentTerms> terms = readPaymentTerms(data, source.term);
  source.split = !withinThirtyDays(terms);
  source.shortTerm = terms ? thirtyDayTerm(data, terms->kind) : QVariant();
  return source;
}

documents::FieldValues copiedOrderLine(db::Database& data, const db::Recordset& line, const QVariant& documentDate) {
  documents::FieldValues copy;
  for (const char* f : order_source::kCopiedLineFields)
    copy.set(QString::fromLatin1(f), line.field(QString::fromLatin1(f)));
  copy.set(QStringLiteral("bdator"), documentDate)
      .set(QStringLiteral("unitam"), itemUnit(data, line.text(QStringLiteral("articoli")),
                                              line.text(QStringLiteral("unitam"))));
  return copy;
}

bool recordOrderLinePrice(db::Database& data, const OrderSource& order, const db::Recordset& line,
                          const QString& item, const QDate& date) {
  documents::LastPriceSale sale{order.key.company, order.customer, item.leftJustified(15, u' ', true), date, {}};
  for (const char* f : order_source::kLastPriceFields)
    sale.values.set(QString::fromLatin1(f), line.field(QString::fromLatin1(f)));
  return documents::recordLastPrice(data, sale, false) != documents::LastPriceWrite::Failed;
}

}  // namespace orva::sales
