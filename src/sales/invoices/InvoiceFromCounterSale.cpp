/*
 * Makes one invoice from a counter sale, in a single transaction. It first refuses a sale that is
 * already invoiced, missing, without lines or with an unknown item, then takes the number, creates
 * the header, moves the counter and marks the sale invoiced. Each sale line is then copied with
 * its price net of VAT and also collected for the VAT summary, whose total is set to what the
 * customer paid. Every refusal returns before the commit, so a run stopped halfway leaves no
 * invoice and no mark on the sale.
 */
#include "sales/invoices/InvoiceFromCounterSale.h"

#include "documents/Numbering.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/types/Decimal.h"
#include "sales/counter/CounterSale.h"
#include "sales/orders/PerishableGoods.h"

namespace orva::sales {

using documents::DocumentStore;
using documents::FieldValues;

namespace invoice_from_sale {

// Fields taken over from the sale's line unchanged. The date, unit, prices, amount and costs are
// left out because the loop sets them itself.
constexpr const char* kCopiedLineFields[] = {"articoli", "imballo", "quantita", "bflag1", "bflag2", "descrizione",
                                             "iva", "eanrig", "colli", "codafo", "scopro", "sconto", "commesso",
                                             "desfor", "tipmov"};

// The invoice charged what the customer paid at the counter: its total is
// the sale's, its VAT the sale's total less the slots' taxable, which is
// what the slots' tax adds to when every line found its slot.
void chargeSaleTotal(documents::VatSummary& s, Currency saleTotal) {
  // With a sale total of 12.20 and a taxable of 10.00 the tax becomes 2.20, so cents lost in
  // rounding the net prices end up in the tax and the total stays the one paid. An amount out of
  // range here, or found so earlier by the summary, leaves inRange false.
  CheckedMoney money;
  s.total = money.checked(saleTotal);
  s.tax = money.difference(saleTotal, s.taxable);
  s.goodsTax = s.tax;
  s.inRange = s.inRange && money.inRange();
}

}  // namespace invoice_from_sale

InvoiceRunResult makeInvoiceFromCounterSale(db::Database& data, const InvoiceRunRequest& r, const CounterSale& sale,
                                            const TillReceipt& receipt, Currency saleTotal) {
  using namespace invoice_from_sale;
  InvoiceRunResult result;
  auto fail = [&result](InvoiceRunOutcome outcome) {
    result.outcome = outcome;
    return result;
  };
  // Built before the transaction starts, so transport data that cannot be stored is refused before
  // the database is touched.
  std::optional<FieldValues> header = invoiceHeaderFields(r);
  if (!header) return fail(InvoiceRunOutcome::BadTransport);
  // The sale's state, the number and the invoice in one transaction: a
  // number another clerk takes meanwhile is refused, never written over.
  db::Transaction tx(data);
  if (counterSaleInvoiced(data, sale)) return fail(InvoiceRunOutcome::AlreadyInvoiced);
  DocumentStore sales(data, sale.tables());
  // A sale number of 0 stands for no sale and is not looked up; it gets the same refusal as a sale
  // without a header or without lines.
  std::optional<db::Recordset> source = sale.number ? sales.header(sale.key()) : std::nullopt;
  if (!source || sales.lastLineNumber(sale.key()) == 0) return fail(InvoiceRunOutcome::NoDocument);
  // All lines are checked before the first write, and the item found is kept in the result along
  // with the refusal.
  result.item = firstUnknownItem(data, sales.lines(sale.key()));
  if (!result.item.isEmpty()) return fail(InvoiceRunOutcome::UnknownItem);
  const InvoiceRunNumbers numbers = invoiceRunNumbers(data, r, 1);
  if (numbers.refusal != InvoiceRunOutcome::Made) return fail(numbers.refusal);
  const int32_t number = numbers.first;

  // The customer, the agent and the payment terms come from the sale as stored, not from the
  // request.
  for (const char* f : {"dsccliente", "cliente", "codsede", "dscsede", "regis", "commesso", "codlis", "agente",
                        "codtra", "codpagamento"})
    header->set(QString::fromLatin1(f), source->field(QString::fromLatin1(f)));
  // A blank receipt number is stored as "0", a long one keeps its first 12 characters, and an
  // invalid date becomes Null.
  const QString receiptNumber = receipt.number.trimmed().isEmpty() ? QStringLiteral("0") : receipt.number;
  header->set(QStringLiteral("numfa"), number)
      .set(QStringLiteral("scontrino"), receiptNumber.left(12))
      .set(QStringLiteral("datasco"), receipt.date.isValid() ? QVariant(receipt.date) : QVariant());
  const int32_t customer = static_cast<int32_t>(source->number(QStringLiteral("cliente")));
  // The sale's header is written further down, so its recordset is let go first; the customer had
  // to be read before this.
  source.reset();

  const documents::DocumentKey invoice{r.company, r.year, number, r.series};
  const documents::VatRates rates = documents::VatRates::fromTable(data);
  DocumentStore invoices(data, *documents::kCounterSaleInvoiceVariants.tables);
  if (!invoices.createHeader(invoice, *header)) return fail(InvoiceRunOutcome::Failed);
  // Only a failure to write the counter stops the run; any other answer of afterSave is accepted.
  if (documents::Numbering(data).afterSave({r.company, r.series, r.year}, number) == documents::CounterChange::Failed)
    return fail(InvoiceRunOutcome::Failed);
  // Marked in the same transaction as the invoice, so a sale is never left marked without its
  // invoice, nor invoiced without its mark.
  if (!sales.saveHeader(sale.key(), FieldValues().set(QStringLiteral("flagfa"), documents::state::kInvoiced)))
    return fail(InvoiceRunOutcome::Failed);

  // The lines and the last prices carry the invoice's date, not the day of the sale.
  const QVariant documentDate = header->value(QStringLiteral("dataor"));
  // The invoice's lines as its VAT summary reads them, each with what the
  // customer paid for it.
  std::vector<documents::VatLine> vatLines;
  for (auto lines = sales.lines(sale.key()); !lines.eof(); lines.moveNext()) {
    const QString item = lines.text(QStringLiteral("articoli"));
    // Counter prices include VAT: the invoice shows them net.
    const std::optional<documents::VatRate> rate = rates.find(lines.text(QStringLiteral("iva")));
    const Currency gross = lines.money(QStringLiteral("przsco"));
    // A price of 12.20 at rate 22 becomes 12.20 x 100 / 122 = 10.00. A line whose VAT code is not
    // in the table has no rate to take out, so its price is kept whole, rounded to cents.
    const Currency price =
        rate ? Decimal::quotient(Decimal(gross) * Decimal(100), Decimal(100 + rate->rate), 2).toCurrency() : gross.round2();
    // The sale's price has its discount in it already: the line charges it whole.
    documents::DocumentLine priced;
    priced.quantity = lines.money(QStringLiteral("quantita"));
    priced.price = price;
    const std::optional<Currency> checked = documents::checkedLineAmount(priced, documents::kCounterSaleInvoiceVariants);
    // One line out of range refuses the whole invoice, not just that line.
    if (!checked) return fail(InvoiceRunOutcome::OutOfRange);
    const Currency amount = *checked;
    // The line keeps the number it has in the sale, bns, so the invoice follows the sale's order
    // and its gaps.
    documents::RunLine line{invoice, static_cast<int>(lines.number(QStringLiteral("bns"))), {},
                            documents::goodsOfCopiedLine(lines), std::nullopt, r.stockSwitch, std::nullopt};
    line.newLine = true;
    for (const char* f : kCopiedLineFields)
      line.fields.set(QString::fromLatin1(f), lines.field(QString::fromLatin1(f)));
    line.fields.set(QStringLiteral("bdator"), documentDate)
        .set(QStringLiteral("annobo"), 0)
        .set(QStringLiteral("numbo"), 0)
        .set(QStringLiteral("unitam"), itemUnit(data, item, lines.text(QStringLiteral("unitam"))))
        .set(QStringLiteral("prezzo"), price)
        .set(QStringLiteral("totrig"), amount)
        .set(QStringLiteral("przpro"), Currency())
        .set(QStringLiteral("costof"), lines.money(QStringLiteral("costof")).round2())
        .set(QStringLiteral("cosmp"), lines.money(QStringLiteral("cosmp")).round2());
    // A line without an item code has no last price to record. For the others the copied price
    // includes VAT, so it is replaced by the net one the invoice shows.
    if (!item.trimmed().isEmpty()) {
      line.lastPrice = documents::lastSaleOfCopiedLine(lines, r.company, customer, documentDate.toDate());
      line.lastPrice->values.set(QStringLiteral("prezzo"), price);
    }
    const InvoiceRunOutcome written =
        invoiceRunOutcomeOf(documents::writeRunLine(data, documents::kCounterSaleInvoiceVariants, invoices, line));
    if (written != InvoiceRunOutcome::Made) return fail(written);
    documents::VatLine sold;
    sold.code = lines.isNull(QStringLiteral("iva")) ? QString() : lines.text(QStringLiteral("iva"));
    sold.state = lines.isNull(QStringLiteral("bflag1")) ? QString() : lines.text(QStringLiteral("bflag1"));
    sold.quantity = priced.quantity;
    sold.price = price;
    sold.total = amount;
    // Here totrig is the sale's own line total with VAT, beside the net amount in total; the
    // summary is given both.
    sold.gross = lines.money(QStringLiteral("totrig"));
    vatLines.push_back(sold);
  }
  const documents::VatSummaryRule& vat = *documents::kCounterSaleInvoiceVariants.vat;
  documents::VatSummary summary = documents::summarizeVat(vatLines, rates, vat);
  // Has to follow summarizeVat, whose taxable it subtracts, and come before the summary is
  // written.
  chargeSaleTotal(summary, saleTotal);
  if (!documents::documentAmountsInRange(vatLines, documents::kCounterSaleInvoiceVariants, rates))
    return fail(InvoiceRunOutcome::OutOfRange);
  const InvoiceRunOutcome totals =
      invoiceRunOutcomeOf(documents::totalsWriteOf(summary, documents::writeVatSummary(invoices, invoice, summary, vat)));
  if (totals != InvoiceRunOutcome::Made) return fail(totals);
  // Made is set only after the commit succeeds, so finishRun never prints an invoice that was not
  // kept.
  if (!tx.commit()) return fail(InvoiceRunOutcome::Failed);
  result.outcome = InvoiceRunOutcome::Made;
  setMadeNumbers(result, number, 0);
  return result;
}

}  // namespace orva::sales
