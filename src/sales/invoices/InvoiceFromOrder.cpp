/*
 * Makes one or two invoices from a stored order in a single transaction, refusing before the first
 * write wherever it can. The order's lines are read twice: the first pass only finds out which
 * invoices are needed, so that the numbers can be taken and the headers created, and the second
 * copies each line under its number. Both passes must sort lines by the same test, or a line would
 * be sent to number 0. Totals follow once all lines are in, and every early return leaves the
 * transaction uncommitted.
 */
#include "sales/invoices/InvoiceFromOrder.h"

#include "documents/Numbering.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sales/orders/OrderSource.h"
#include "sales/orders/PerishableGoods.h"

namespace orva::sales {

using documents::DocumentStore;
using documents::FieldValues;

InvoiceRunResult makeInvoiceFromOrder(db::Database& data, const InvoiceRunRequest& r,
                                      const documents::DocumentKey& orderInvoiced) {
  InvoiceRunResult result;
  // Returns the result as filled so far, so an UnknownItem refusal still carries the item code put
  // in it.
  auto fail = [&result](InvoiceRunOutcome outcome) {
    result.outcome = outcome;
    return result;
  };
  std::optional<FieldValues> header = invoiceHeaderFields(r);
  if (!header) return fail(InvoiceRunOutcome::BadTransport);

  // The order's state, the numbers and the invoices are read and written in
  // one transaction: another clerk's run on another order between the check
  // of a number and its write would otherwise meet the same number.
  db::Transaction tx(data);
  const std::optional<OrderSource> order =
      readOrderSource(data, orderInvoiced.company, orderInvoiced.year, orderInvoiced.number);
  if (!order) return fail(InvoiceRunOutcome::NoDocument);
  DocumentStore orders(data, documents::kCustomerOrders);
  const documents::DocumentKey& orderKey = order->key;
  // Empty means that no unknown item was found; an order without lines also passes here and is
  // refused after the pass below.
  result.item = firstUnknownItem(data, orders.lines(orderKey));
  if (!result.item.isEmpty()) return fail(InvoiceRunOutcome::UnknownItem);
  const bool split = order->split;
  if (const std::optional<db::Recordset> stored = orders.header(orderKey)) {
    const QString state = stored->text(QStringLiteral("flagfa")).trimmed();
    if (state == documents::state::kInvoiced) return fail(InvoiceRunOutcome::AlreadyInvoiced);
    if (state == documents::state::kToInvoice) return fail(InvoiceRunOutcome::OrderHasNote);
  }

  // Which invoice each line goes to. Not the notes' rule
  // (makeNotesFromOrder): a text line goes with the invoice it follows.
  bool anyMain = false, anyPerishable = false, anyLine = false;
  for (auto lines = orders.lines(orderKey); !lines.eof(); lines.moveNext()) {
    anyLine = true;
    const QString item = lines.text(QStringLiteral("articoli"));
    // A text line proves that the order has lines but asks for neither invoice.
    if (item.trimmed().isEmpty()) continue;
    (split && isPerishableItem(data, item) ? anyPerishable : anyMain) = true;
  }
  if (!anyLine) return fail(InvoiceRunOutcome::NoDocument);
  // An order of text lines alone sets neither flag; it still gets a main invoice to hold them.
  if (!anyPerishable) anyMain = true;

  const InvoiceRunNumbers numbers = invoiceRunNumbers(data, r, anyMain && anyPerishable ? 2 : 1);
  if (numbers.refusal != InvoiceRunOutcome::Made) return fail(numbers.refusal);
  // Zero stands for an invoice that is not made. If the first number is 120 and both kinds are
  // present, the main invoice is 120 and the perishable one 121; with perishable goods alone, the
  // main is 0 and the perishable one takes 120.
  const int32_t mainNumber = anyMain ? numbers.first : 0;
  const int32_t perishableNumber = anyPerishable ? numbers.first + (anyMain ? 1 : 0) : 0;

  // Laid over the request's fields, so where both name a field the order's value is the one kept.
  for (const auto& [field, value] : order->header.entries()) header->set(field, value);

  DocumentStore invoices(data, *documents::kOrderInvoiceVariants.tables);
  documents::Numbering numbering(data);
  // The main invoice bears the charges when there is one, otherwise the perishable invoice does.
  const int32_t chargedNumber = mainNumber ? mainNumber : perishableNumber;
  for (int32_t n : {mainNumber, perishableNumber}) {
    if (n == 0) continue;
    // A fresh copy for each invoice, so the number, term and cleared charges of one do not pass to
    // the other.
    FieldValues h = *header;
    h.set(QStringLiteral("numfa"), n).set(QStringLiteral("codpagamento"), n == mainNumber ? order->term : order->shortTerm);
    // The charges are the customer's once, not once per invoice.
    if (n != chargedNumber)
      h.set(QStringLiteral("spese"), Currency()).set(QStringLiteral("imspes"), Currency()).set(QStringLiteral("bolli"), Currency());
    if (!invoices.createHeader({r.company, r.year, n, r.series}, h)) return fail(InvoiceRunOutcome::Failed);
    if (numbering.afterSave({r.company, r.series, r.year}, n) == documents::CounterChange::Failed)
      return fail(InvoiceRunOutcome::Failed);
  }
  // Marked before the lines are copied, but in the same transaction: a line that fails later
  // leaves the order unmarked.
  if (!orders.saveHeader(orderKey, FieldValues().set(QStringLiteral("flagfa"), documents::state::kInvoiced)))
    return fail(InvoiceRunOutcome::Failed);

  // Taken from the merged header, so the lines are given the date the invoices' headers carry.
  const QVariant documentDate = header->value(QStringLiteral("dataor"));
  for (auto lines = orders.lines(orderKey); !lines.eof(); lines.moveNext()) {
    const QString item = lines.text(QStringLiteral("articoli"));
    const bool itemLine = !item.trimmed().isEmpty();
    const bool perishable = split && itemLine && isPerishableItem(data, item);
    // With 120 and 121 in use, perishable items go to 121, and other items and text lines to 120.
    // A text line goes to the perishable invoice only when no main one exists.
    const int32_t number = perishable || (!itemLine && !anyMain) ? perishableNumber : mainNumber;
    documents::RunLine line =
        copiedOrderRunLine(data, *order, lines, {r.company, r.year, number, r.series}, documentDate, r.stockSwitch);
    line.fields.set(QStringLiteral("annobo"), 0).set(QStringLiteral("numbo"), 0);
    line.newLine = true;
    const InvoiceRunOutcome written =
        invoiceRunOutcomeOf(documents::writeRunLine(data, documents::kOrderInvoiceVariants, invoices, line));
    if (written != InvoiceRunOutcome::Made) return fail(written);
  }
  // Runs after the whole second pass, because an invoice's lines may be scattered through the
  // order and its sums need all of them.
  for (int32_t n : {mainNumber, perishableNumber}) {
    if (n == 0) continue;
    const InvoiceRunOutcome totals = invoiceRunOutcomeOf(
        writeInvoiceRunTotals(data, {r.company, r.year, n, r.series}, documents::kOrderInvoiceVariants, r));
    if (totals != InvoiceRunOutcome::Made) return fail(totals);
  }
  if (!tx.commit()) return fail(InvoiceRunOutcome::Failed);
  result.outcome = InvoiceRunOutcome::Made;
  // Set only after the commit, so a refused run reports no numbers.
  setMadeNumbers(result, mainNumber, perishableNumber);
  return result;
}

}  // namespace orva::sales
