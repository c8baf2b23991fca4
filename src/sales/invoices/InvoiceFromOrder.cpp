#include "sales/invoices/InvoiceFromOrder.h"

#include "app/company/Numbering.h"
#include "app/procedures/StockMovements.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LastPrice.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sales/orders/PerishableGoods.h"

namespace orva::sales {

using documents::DocumentKey;
using documents::DocumentStore;
using documents::FieldValues;

namespace invoice_from_order {

// The order line fields an invoice line copies as they are.
constexpr const char* kCopiedLineFields[] = {
    "articoli", "imballo", "prezzo", "costof", "cosmp", "quantita", "bflag1", "bflag2", "descrizione", "iva",
    "totrig", "eanrig", "colli", "lotto", "codafo", "scopro", "przpro", "sconto", "sconto2", "commesso",
    "dsccolore", "taglia", "desfor", "desgru", "tipmov"};
// And the last price these: the order's prices are net of VAT.
constexpr const char* kLastPriceFields[] = {"quantita", "descrizione", "sconto", "colli", "iva",
                                            "eanrig", "unitam", "imballo", "costof", "prezzo"};

}  // namespace invoice_from_order

InvoiceRunResult makeInvoiceFromOrder(db::Database& data, const InvoiceRunRequest& r, int32_t orderNumber) {
  using namespace invoice_from_order;
  InvoiceRunResult result;
  auto fail = [&result](InvoiceRunOutcome outcome) {
    result.outcome = outcome;
    return result;
  };
  std::optional<FieldValues> header = invoiceHeaderFields(r);
  if (!header) return fail(InvoiceRunOutcome::BadTransport);

  DocumentStore orders(data, documents::kCustomerOrders);
  const DocumentKey orderKey{r.company, r.year, orderNumber, QString()};
  std::optional<db::Recordset> order = orders.header(orderKey);
  if (!order) return fail(InvoiceRunOutcome::NoDocument);
  result.item = firstUnknownItem(data, orders.lines(orderKey));
  if (!result.item.isEmpty()) return fail(InvoiceRunOutcome::UnknownItem);
  const std::optional<PaymentTerms> terms = readPaymentTerms(data, order->field(QStringLiteral("codpagamento")));
  const bool split = !withinThirtyDays(terms);

  // Which invoice each line goes to.
  bool anyMain = false, anyPerishable = false, anyLine = false;
  for (auto lines = orders.lines(orderKey); !lines.eof(); lines.moveNext()) {
    anyLine = true;
    const QString item = lines.text(QStringLiteral("articoli"));
    if (item.trimmed().isEmpty()) continue;
    (split && isPerishableItem(data, item) ? anyPerishable : anyMain) = true;
  }
  if (!anyLine) return fail(InvoiceRunOutcome::NoDocument);
  if (!anyPerishable) anyMain = true;

  const InvoiceRunNumbers numbers = invoiceRunNumbers(data, r, anyMain && anyPerishable ? 2 : 1);
  if (numbers.refusal != InvoiceRunOutcome::Made) return fail(numbers.refusal);
  const int32_t mainNumber = anyMain ? numbers.first : 0;
  const int32_t perishableNumber = anyPerishable ? numbers.first + (anyMain ? 1 : 0) : 0;

  for (const char* f : {"dsccliente", "cliente", "codsede", "dscsede", "regis", "commesso", "codlis", "agente",
                        "codtra"})
    header->set(QString::fromLatin1(f), order->field(QString::fromLatin1(f)));
  const int32_t customer = static_cast<int32_t>(order->number(QStringLiteral("cliente")));
  const QVariant orderTerm = order->field(QStringLiteral("codpagamento"));
  const QVariant shortTerm = terms ? thirtyDayTerm(data, terms->kind) : QVariant();
  order.reset();

  db::Transaction tx(data);
  DocumentStore invoices(data, documents::kInvoices);
  app::Numbering numbering(data);
  const int32_t chargedNumber = mainNumber ? mainNumber : perishableNumber;
  for (int32_t n : {mainNumber, perishableNumber}) {
    if (n == 0) continue;
    FieldValues h = *header;
    h.set(QStringLiteral("numfa"), n).set(QStringLiteral("codpagamento"), n == mainNumber ? orderTerm : shortTerm);
    // The charges are the customer's once, not once per invoice.
    if (n != chargedNumber)
      h.set(QStringLiteral("spese"), Currency()).set(QStringLiteral("imspes"), Currency()).set(QStringLiteral("bolli"), Currency());
    if (!invoices.saveHeader({r.company, r.year, n, r.series}, h)) return fail(InvoiceRunOutcome::Failed);
    if (numbering.afterSave({r.company, r.series, r.year}, n) == app::CounterChange::Failed)
      return fail(InvoiceRunOutcome::Failed);
  }
  if (!orders.saveHeader(orderKey, FieldValues().set(QStringLiteral("flagfa"), QStringLiteral("F"))))
    return fail(InvoiceRunOutcome::Failed);

  const QVariant documentDate = header->value(QStringLiteral("dataor"));
  for (auto lines = orders.lines(orderKey); !lines.eof(); lines.moveNext()) {
    const QString item = lines.text(QStringLiteral("articoli"));
    const bool itemLine = !item.trimmed().isEmpty();
    const bool perishable = split && itemLine && isPerishableItem(data, item);
    const int32_t number = perishable || (!itemLine && !anyMain) ? perishableNumber : mainNumber;
    FieldValues line;
    for (const char* f : kCopiedLineFields) line.set(QString::fromLatin1(f), lines.field(QString::fromLatin1(f)));
    line.set(QStringLiteral("bdator"), documentDate)
        .set(QStringLiteral("annobo"), 0)
        .set(QStringLiteral("numbo"), 0)
        .set(QStringLiteral("unitam"), itemUnit(data, item, lines.text(QStringLiteral("unitam"))));
    if (itemLine) {
      documents::LastPriceSale sale{r.company, customer, item.leftJustified(15, u' ', true), documentDate.toDate(), {}};
      for (const char* f : kLastPriceFields) sale.values.set(QString::fromLatin1(f), lines.field(QString::fromLatin1(f)));
      if (documents::recordLastPrice(data, sale, false) == documents::LastPriceWrite::Failed)
        return fail(InvoiceRunOutcome::Failed);
      if (!lines.isNull(QStringLiteral("eanrig"))) {
        const SaleStockMove move{r.stockSwitch, item, lines.text(QStringLiteral("eanrig")),
                                 lines.money(QStringLiteral("quantita"))};
        if (!moveSaleStock(data, move)) return fail(InvoiceRunOutcome::Failed);
      }
    }
    const int lineNo = static_cast<int>(lines.number(QStringLiteral("bns")));
    if (!invoices.saveLine({r.company, r.year, number, r.series}, lineNo, line)) return fail(InvoiceRunOutcome::Failed);
  }
  for (int32_t n : {mainNumber, perishableNumber})
    if (n != 0 && !writeInvoiceRunTotals(data, {r.company, r.year, n, r.series}, documents::kOrderInvoiceVat, r))
      return fail(InvoiceRunOutcome::Failed);
  if (!tx.commit()) return fail(InvoiceRunOutcome::Failed);
  result.outcome = InvoiceRunOutcome::Made;
  result.mainNumber = mainNumber;
  result.perishableNumber = perishableNumber;
  result.firstNumber = mainNumber ? mainNumber : perishableNumber;
  result.lastNumber = perishableNumber ? perishableNumber : mainNumber;
  return result;
}

}  // namespace orva::sales
