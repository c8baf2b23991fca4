/*
 * Reads an order's header into an OrderSource and turns its lines into values or run lines for
 * another document. readOrderSource settles the payment term first, because its split flag and
 * short term tell a caller whether perishable goods need a document of their own.
 * copiedOrderRunLine builds on copiedOrderLine and adds the goods moved and the last price.
 * Nothing is written here.
 */
#include "sales/orders/OrderSource.h"

#include "documents/DocumentStore.h"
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
  // The customer and term are already copied out, so the order's recordset is let go before the
  // payment terms are read.
  order.reset();
  const std::optional<PaymentTerms> terms = readPaymentTerms(data, source.term);
  // Two instalments from 30 days give true; one at 30 days, or an order with no known term, gives
  // false.
  source.split = !withinThirtyDays(terms);
  // Without a term there is no kind to search by, so the short term stays an invalid QVariant. It
  // can be invalid while split is true, when the kind has no 30-day term.
  source.shortTerm = terms ? thirtyDayTerm(data, terms->kind) : QVariant();
  return source;
}

documents::FieldValues copiedOrderLine(db::Database& data, const db::Recordset& line, const QVariant& documentDate) {
  documents::FieldValues copy;
  for (const char* f : order_source::kCopiedLineFields)
    copy.set(QString::fromLatin1(f), line.field(QString::fromLatin1(f)));
  // These two are not plain copies: the date is the new document's, and the line's own unit is
  // used only when the item is not found.
  copy.set(QStringLiteral("bdator"), documentDate)
      .set(QStringLiteral("unitam"), itemUnit(data, line.text(QStringLiteral("articoli")),
                                              line.text(QStringLiteral("unitam"))));
  return copy;
}

documents::RunLine copiedOrderRunLine(db::Database& data, const OrderSource& order, const db::Recordset& line,
                                      const documents::DocumentKey& key, const QVariant& documentDate,
                                      const QString& stockSwitch) {
  documents::RunLine run{key,
                         static_cast<int>(line.number(QStringLiteral("bns"))),
                         copiedOrderLine(data, line, documentDate),
                         documents::goodsOfCopiedLine(line),
                         std::nullopt,
                         stockSwitch,
                         std::nullopt};
  // The order's prices are net of VAT: they stand as the customer's last.
  if (!line.text(QStringLiteral("articoli")).trimmed().isEmpty())
    run.lastPrice = documents::lastSaleOfCopiedLine(line, order.key.company, order.customer, documentDate.toDate());
  return run;
}

}  // namespace orva::sales
