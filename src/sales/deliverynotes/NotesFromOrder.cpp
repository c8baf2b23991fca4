/*
 * Turns a customer order into one delivery note, or into two when the order is split and holds
 * both perishable and other goods. It first refuses orders already invoiced or delivered, then
 * decides which notes are needed and numbers them. Headers are written before lines, the order is
 * marked as delivered, and the finished sums are checked before the commit. A failure at any step
 * returns before that commit.
 */
#include "sales/deliverynotes/NotesFromOrder.h"

#include "documents/DocumentHeader.h"
#include "documents/Numbering.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "documents/VatBreakdown.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sales/deliverynotes/NoteMessages.h"
#include "sales/orders/OrderSource.h"
#include "sales/orders/PerishableGoods.h"

namespace orva::sales {

using documents::DocumentStore;
using documents::FieldValues;

QString notesFromOrderMessage(NotesFromOrderOutcome outcome) {
  switch (outcome) {
    case NotesFromOrderOutcome::Made: return {};
    case NotesFromOrderOutcome::NoOrder: return kMsgOrderHasNoLines;
    case NotesFromOrderOutcome::OrderInvoiced: return kMsgNoteOrderInvoiced;
    case NotesFromOrderOutcome::OrderDelivered: return kMsgNoteOrderDelivered;
    case NotesFromOrderOutcome::NumberUsed: return kMsgNoteNumberUsedRetry;
    case NotesFromOrderOutcome::NoNumber: return kMsgNoteNoNumber;
    case NotesFromOrderOutcome::BadTransport: return kMsgNotNumeric;
    case NotesFromOrderOutcome::OutOfRange: return kMsgAmountOutOfRange;
    case NotesFromOrderOutcome::Failed: return kMsgNoteWriteFailed;
  }
  return {};
}

NotesFromOrderResult makeNotesFromOrder(db::Database& data, const NotesFromOrderRequest& r) {
  NotesFromOrderResult result;
  auto fail = [&result](NotesFromOrderOutcome outcome) {
    result.outcome = outcome;
    return result;
  };
  // The typed transport data is checked before the transaction opens, so a bad number costs no
  // database work.
  const std::optional<FieldValues> transport = transportFields(r.transport);
  if (!transport) return fail(NotesFromOrderOutcome::BadTransport);

  // The order's state, the numbers and the notes in one transaction: a
  // number another clerk's run takes meanwhile is refused, never written over.
  db::Transaction tx(data);
  const std::optional<OrderSource> order = readOrderSource(data, r.company, r.year, r.order);
  if (!order) return fail(NotesFromOrderOutcome::NoOrder);
  const bool split = order->split;
  DocumentStore orders(data, documents::kCustomerOrders);
  const documents::DocumentKey& orderKey = order->key;
  // An order without a stored header passes this test; the line count below still decides whether
  // there is anything to deliver.
  if (const std::optional<db::Recordset> stored = orders.header(orderKey)) {
    const QString state = stored->text(QStringLiteral("flagfa")).trimmed();
    if (state == documents::state::kInvoiced) return fail(NotesFromOrderOutcome::OrderInvoiced);
    if (state == documents::state::kToInvoice) return fail(NotesFromOrderOutcome::OrderDelivered);
  }

  // Which note each line goes to. Not the invoice's rule
  // (makeInvoiceFromOrder): a text line goes with the main note here.
  bool anyMain = false, anyPerishable = false;
  {
    auto lines = orders.lines(orderKey);
    for (; !lines.eof(); lines.moveNext()) {
      // The item is looked up only for a split order; otherwise all lines count as main.
      if (split && isPerishableItem(data, lines.text(QStringLiteral("articoli"))))
        anyPerishable = true;
      else
        anyMain = true;
    }
  }
  // Both flags stay false only when the order has no lines.
  if (!anyMain && !anyPerishable) return fail(NotesFromOrderOutcome::NoOrder);

  documents::Numbering numbering(data);
  const documents::CounterKey counter{r.company, r.series, r.year};
  const std::optional<int32_t> last = numbering.lastNumber(counter);
  // Without a counter the number typed in the box is the first one used: a box of 1 gives base 0
  // and note 1.
  const int32_t base = last ? *last : r.numberBox - 1;
  const int32_t mainNumber = anyMain ? base + 1 : 0;
  // With base 41, a main note takes 42 and the perishable one 43; a perishable note alone takes
  // 42. A 0 marks a note that is not needed, and the loops below skip it.
  const int32_t perishableNumber = anyPerishable ? base + (anyMain ? 2 : 1) : 0;
  // No counter and a box of 0 give base -1, which is refused here.
  if (base + 1 < 1) return fail(NotesFromOrderOutcome::NoNumber);
  DocumentStore notes(data, *documents::kOrderNoteVariants.tables);
  // Both numbers are tested before anything is written, as the counter may lag behind the notes
  // stored.
  for (int32_t n : {mainNumber, perishableNumber})
    if (n != 0 && notes.headerExists({r.company, r.year, n, r.series})) return fail(NotesFromOrderOutcome::NumberUsed);

  // The header fields both notes take from the order.
  FieldValues header = *transport;
  addExpensesVat(header, documents::VatRates::fromTable(data), r.expensesVatCode);
  // Later values replace earlier ones: the order's fields win over the transport data and the
  // expenses VAT, and the year, type and state set next win over the order's.
  for (const auto& [field, value] : order->header.entries()) header.set(field, value);
  header.set(QStringLiteral("annobo"), r.year)
      .set(QStringLiteral("tipodoc"), documents::storedDocumentType(r.documentType))
      .set(QStringLiteral("flagfa"), r.reasonState);

  for (int32_t n : {mainNumber, perishableNumber}) {
    if (n == 0) continue;
    FieldValues h = header;
    // The main note gets the order's normal term and the perishable one the short term. An order
    // with perishables only has mainNumber 0, so its single note still gets the short term.
    h.set(QStringLiteral("numbo"), n).set(QStringLiteral("codpagamento"), n == mainNumber ? order->term : order->shortTerm);
    if (!notes.createHeader({r.company, r.year, n, r.series}, h)) return fail(NotesFromOrderOutcome::Failed);
    // The counter is updated after each header, so with two notes it is told of both numbers.
    if (numbering.afterSave(counter, n) == documents::CounterChange::Failed) return fail(NotesFromOrderOutcome::Failed);
  }
  // From now on the state test above refuses a second run for this order.
  if (!orders.saveHeader(orderKey, FieldValues().set(QStringLiteral("flagfa"), documents::state::kToInvoice)))
    return fail(NotesFromOrderOutcome::Failed);

  const QVariant documentDate = transport->value(QStringLiteral("dataor"));
  auto lines = orders.lines(orderKey);
  for (; !lines.eof(); lines.moveNext()) {
    const QString item = lines.text(QStringLiteral("articoli"));
    // This must stay the same rule as in the counting loop; otherwise a line could be sent to note
    // number 0, which has no header.
    const int32_t number = split && isPerishableItem(data, item) ? perishableNumber : mainNumber;
    documents::RunLine line =
        copiedOrderRunLine(data, *order, lines, {r.company, r.year, number, r.series}, documentDate, r.stockSwitch);
    // A text line moves no goods and records no price, whatever code it holds.
    if (lines.text(QStringLiteral("tipmov")).trimmed() == documents::line_kind::kText) {
      line.goods.reset();
      line.lastPrice.reset();
    }
    // The document type decides too: without its consent no line of the run records a last price.
    if (!r.recordsLastPrice) line.lastPrice.reset();
    line.newLine = true;
    if (const documents::StockWrite written = documents::writeRunLine(data, documents::kOrderNoteVariants, notes, line);
        !written)
      return fail(written.outOfRange ? NotesFromOrderOutcome::OutOfRange : NotesFromOrderOutcome::Failed);
  }
  // A note keeps the sums its entry would let it keep.
  const documents::VatRates rates = documents::VatRates::fromTable(data);
  // The sums can only be tested once all lines are written, because they are read back from the
  // notes. An excess in either note refuses both.
  for (int32_t n : {mainNumber, perishableNumber})
    if (n != 0 && !documents::documentAmountsInRange(documents::readVatLines(notes, {r.company, r.year, n, r.series}),
                                                     documents::kOrderNoteVariants, rates))
      return fail(NotesFromOrderOutcome::OutOfRange);
  if (!tx.commit()) return fail(NotesFromOrderOutcome::Failed);
  result.outcome = NotesFromOrderOutcome::Made;
  // Numbers are reported only after the commit succeeds, so a failed run names no note that does
  // not exist.
  setMadeNumbers(result, mainNumber, perishableNumber);
  return result;
}

}  // namespace orva::sales
