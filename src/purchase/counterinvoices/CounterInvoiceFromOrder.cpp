/*
 * Turns the goods received on a supplier order into a counter-invoice, moving stock and item costs
 * along with it, and marks the order as invoiced. makeCounterInvoice runs its checks first, then
 * writes header, reference line, copied lines, counter and order in one transaction, so a failure
 * at any step leaves nothing committed. counterInvoiceTotals shares countedLines and totalsOf with
 * it, so the figures shown beforehand and those stored follow the same rule. The reference line is
 * also the link back: deleteCounterInvoice reads the order's number and year from it to reopen the
 * order.
 */
#include "purchase/counterinvoices/CounterInvoiceFromOrder.h"

#include <QStringList>
#include <QVariantList>
#include <vector>

#include "documents/DocumentBatch.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentTypes.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "documents/Numbering.h"
#include "documents/PurchaseLine.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "purchase/counterinvoices/CounterInvoiceEntry.h"
#include "purchase/counterinvoices/ReceiptMessages.h"
#include "purchase/orders/DeliveryNoteOnOrder.h"
#include "purchase/orders/SupplierOrderState.h"

namespace orva::purchase {

namespace counter_invoice_from_order {

// The fields of an order line its counter-invoice line copies as they
// stand.
const QStringList kCopiedFields{
    QStringLiteral("articoli"), QStringLiteral("unitam"),  QStringLiteral("imballo"),     QStringLiteral("costob"),
    QStringLiteral("sc1ord"),   QStringLiteral("sc2ord"),  QStringLiteral("sc3ord"),      QStringLiteral("conai"),
    QStringLiteral("bflag2"),   QStringLiteral("costof"),  QStringLiteral("quantita"),    QStringLiteral("quanci"),
    QStringLiteral("descrizione"), QStringLiteral("iva"),  QStringLiteral("codafo"),      QStringLiteral("bflag1"),
    QStringLiteral("bflag3"),   QStringLiteral("desgru"),  QStringLiteral("totrig"),      QStringLiteral("tipmov"),
    QStringLiteral("collic"),   QStringLiteral("eanrig"),  QStringLiteral("dscfornitore")};

// One order line as the totals read it.
struct CountedLine {
  // The number the line has on the order, not the one its copy will get, so that a refusal points
  // into the order.
  int lineNo = 0;
  documents::VatLine vat;
};

// The state a line's goods-discount text files it under: "SM" goods given
// as a discount (its quantity alone counts), "OM" free goods, any other a
// sale.
QString vatStateOf(const QString& goodsText) {
  // Blanks around the text do not matter, so the two blanks of a reference line make a sale; the
  // comparison is case sensitive.
  const QString t = goodsText.trimmed();
  if (t == u"SM") return QStringLiteral("S");
  if (t == u"OM") return QStringLiteral("O");
  return QStringLiteral("V");
}

// The order's lines with a quantity received, and how many it has.
std::vector<CountedLine> countedLines(db::Database& data, const documents::DocumentKey& order, int& all) {
  std::vector<CountedLine> out;
  all = 0;
  documents::DocumentStore orders(data, documents::kSupplierOrders);
  for (auto line = orders.lines(order); !line.eof(); line.moveNext()) {
    // Counts lines with nothing received as well: an order of 5 lines with goods on 2 gives `all`
    // 5 and two entries.
    ++all;
    const Currency received = line.money(QStringLiteral("quanci"));
    // Goods still awaited are not invoiced, so their line brings neither amount nor VAT.
    if (received.isZero()) continue;
    CountedLine c;
    c.lineNo = int(line.number(QStringLiteral("bns")));
    c.vat.code = line.text(QStringLiteral("iva"));
    c.vat.state = vatStateOf(line.text(QStringLiteral("bflag2")));
    c.vat.quantity = received;
    c.vat.total = line.money(QStringLiteral("totrig"));
    out.push_back(c);
  }
  return out;
}

CounterInvoiceTotals totalsOf(const std::vector<CountedLine>& counted, int all,
                              const CounterInvoiceCharges& charges) {
  std::vector<documents::VatLine> lines;
  lines.reserve(counted.size());
  // The line numbers are dropped here, which is why vatRefusal needs `counted` beside the totals
  // to name a line.
  for (const CountedLine& c : counted) lines.push_back(c.vat);
  return chargedTotals(lines, all, charges, documents::kCounterInvoiceFromOrderVat);
}

// The first counted line whose code the rates do not hold, or the
// expenses' code (line 0) when they do not hold it, or the line that finds
// no slot.
CounterInvoiceResult vatRefusal(const std::vector<CountedLine>& counted, const CounterInvoiceTotals& totals,
                                const documents::VatRates& rates, const CounterInvoiceCharges& charges) {
  using Outcome = CounterInvoiceOutcome;
  for (const CountedLine& c : counted) {
    // Lines without an amount, or in state "S", put nothing in a VAT slot, so an unknown code on
    // them is let through.
    if (c.vat.total.isZero() || c.vat.state == u"S") continue;
    const QString code = documents::vatSlotCode(c.vat.code);
    if (!rates.find(code)) return {Outcome::UnknownVatCode, c.lineNo, code};
  }
  const QString ruleCode = QString::fromLatin1(documents::kCounterInvoiceFromOrderVat.expensesSlotCode);
  // When the charges carry no code, the check falls back on the one the VAT rule names for
  // expenses, so a missing code is not refused merely for being blank.
  const QString expensesCode =
      documents::vatSlotCode(charges.expensesCode.trimmed().isEmpty() ? ruleCode : charges.expensesCode);
  if (!counted.empty() && !charges.expenses.isZero() && !rates.find(expensesCode))
    return {Outcome::UnknownVatCode, 0, expensesCode};
  if (!totals.summary.overflowCodes.isEmpty()) {
    const QString code = totals.summary.overflowCodes.first();
    for (const CountedLine& c : counted)
      if (documents::vatSlotCode(c.vat.code) == code) return {Outcome::TooManyVatCodes, c.lineNo, code};
    return {Outcome::TooManyVatCodes, 0, code};
  }
  // Made means no more than "nothing to refuse" at this point; nothing has been written yet.
  return {Outcome::Made, 0, {}};
}

documents::FieldValues headerFieldsOf(const CounterInvoiceFromOrder& r, const QString& type,
                                      const CounterInvoiceTotals& t) {
  // These fields go both to the new counter-invoice and to the order it came from, so a field
  // added here lands on both headers. What differs, such as the state flags, supplier,
  // registration date and rounding, is set by makeCounterInvoice.
  documents::FieldValues f = documents::vatSummaryFields(t.summary, documents::kCounterInvoiceFromOrderVat);
  f.set(QStringLiteral("annofa"), r.supplierYear)
      .set(QStringLiteral("datafa"), QVariant(r.supplierDate))
      .set(QStringLiteral("numfa"), r.supplierInvoice)
      .set(QStringLiteral("peso"), r.weight)
      .set(QStringLiteral("colli"), r.packages)
      .set(QStringLiteral("causa"), r.causale.left(25))
      .set(QStringLiteral("spese"), r.charges.expenses)
      .set(QStringLiteral("note"), r.note)
      .set(QStringLiteral("tipodoc"), type.leftJustified(13))
      .set(QStringLiteral("sconto1"), r.charges.discount1)
      .set(QStringLiteral("sconto2"), r.charges.discount2);
  return f;
}

}  // namespace counter_invoice_from_order

// Checks no codes against the rates, so it gives figures even for an order that makeCounterInvoice
// would refuse.
CounterInvoiceTotals counterInvoiceTotals(db::Database& data, const documents::DocumentKey& order,
                                          const CounterInvoiceCharges& charges) {
  using namespace counter_invoice_from_order;
  int all = 0;
  const std::vector<CountedLine> counted = countedLines(data, order, all);
  return totalsOf(counted, all, charges);
}

CounterInvoiceTotals chargedTotals(const std::vector<documents::VatLine>& lines, int all,
                                   const CounterInvoiceCharges& charges, const documents::VatSummaryRule& rule) {
  documents::VatCharges vatCharges;
  vatCharges.expenses = charges.expenses;
  vatCharges.discount1 = charges.discount1;
  vatCharges.discount2 = charges.discount2;
  vatCharges.rounding = charges.rounding;
  vatCharges.expensesCode = charges.expensesCode;
  CounterInvoiceTotals t;
  // Carried through untouched: `lines` may hold fewer entries than `all`, as with an order
  // received in part.
  t.lines = all;
  t.summary = documents::summarizeVat(lines, documents::VatRates(), rule, vatCharges);
  t.goods = t.summary.gross;
  t.quantity = t.summary.quantity;
  CheckedMoney money;
  // The two parts are rounded one by one and then added: goods 200.00, taxable 180.00 and free
  // goods 15.00 give 15.00 + 20.00 = 35.00.
  t.discount = money.sum(t.summary.freeGoods.round2(), money.difference(t.goods, t.summary.taxable).round2());
  // Overflow in the discount is folded into the summary's flag, the one makeCounterInvoice tests
  // before writing.
  if (!money.inRange()) t.summary.inRange = false;
  return t;
}

// Opens the rule to the confirmation, so that a line is classed there as it was when its order was
// invoiced.
QString counterInvoiceLineState(const QString& goodsText) { return counter_invoice_from_order::vatStateOf(goodsText); }

QString fulfilledOrderMessage(const QString& delivery) {
  // An order whose note is recorded can still reach a counter-invoice through that note, so its
  // message gets a second line; any other state gets the plain refusal.
  if (delivery.trimmed() != documents::supplier_order::kNoteRecorded) return kMsgOrderAlreadyFulfilled;
  return kMsgOrderAlreadyFulfilled + QStringLiteral("\n") + kMsgOrderNoteToCounterInvoice;
}

QString counterInvoiceMessage(const CounterInvoiceResult& r) {
  using Outcome = CounterInvoiceOutcome;
  switch (r.outcome) {
    case Outcome::Made: return {};
    case Outcome::NoType: return kMsgCounterInvoiceNoType;
    case Outcome::NoOrder: return kMsgReceiptOrderMissing;
    case Outcome::Fulfilled:
      // The result holds just a flag, so a delivery state is rebuilt from it to choose between the
      // two texts.
      return fulfilledOrderMessage(r.noteRecorded ? documents::supplier_order::kNoteRecorded : QString());
    case Outcome::ZeroNumber: return kMsgCounterInvoiceNumberZero;
    case Outcome::NumberUsed: return kMsgCounterInvoiceNumberUsed;
    case Outcome::UnknownVatCode: return kMsgCounterInvoiceUnknownVat.arg(r.line).arg(r.code);
    case Outcome::TooManyVatCodes: return kMsgCounterInvoiceTooManyVat.arg(r.line).arg(r.code);
    case Outcome::OutOfRange: return kMsgCounterInvoiceOutOfRange;
    case Outcome::Failed: break;
  }
  return kMsgReceiptWriteFailed;
}

QString counterInvoiceReference(const QString& noteNumber, const QDate& noteDate, int32_t order,
                                const QDate& orderDate) {
  // The note's date decides, not its number: a note number without a valid date still gives the
  // order's reference. Number "15 " with a date reads "Rif.Bolla nr. 15 Del " and the date.
  if (noteDate.isValid())
    return QStringLiteral("Rif.Bolla nr. ") + noteNumber.trimmed() + QStringLiteral(" Del ") + formatDate(noteDate);
  return QStringLiteral("Rif.Ordine nr. ") + QString::number(order) + QStringLiteral(" Del ") + formatDate(orderDate);
}

CounterInvoiceResult makeCounterInvoice(db::Database& data, const CounterInvoiceFromOrder& r, const QDate& today) {
  using namespace counter_invoice_from_order;
  using namespace documents;
  using Outcome = CounterInvoiceOutcome;
  // Opened before the first read, so that the order's state, the number check and the writes
  // belong to one transaction.
  db::Transaction tx(data);

  const QString type = doccode::kFattAcqImm;
  const std::optional<DocumentType> docType = readDocumentType(data, type);
  const QString series = docType ? docType->series.toString().trimmed() : QString();
  // The series is part of the new document's key and of its counter, so a missing type and a type
  // without a series are refused alike.
  if (series.isEmpty()) return {Outcome::NoType};
  const QString stockSwitch = docType->stock.toString();

  const SupplierOrderState order = readSupplierOrderState(data, r.order, today);
  if (!order.exists) return {Outcome::NoOrder};
  if (order.fulfilled()) {
    CounterInvoiceResult refused{Outcome::Fulfilled};
    // Remembered so that counterInvoiceMessage can add the advice about the note.
    refused.noteRecorded = order.delivery.trimmed() == supplier_order::kNoteRecorded;
    return refused;
  }

  // Company comes from the order, year and number from the request, series from the document type.
  const DocumentKey invoice{r.order.company, r.year, r.number, series};
  Numbering numbering(data);
  switch (numbering.checkNew(invoice.counter(), r.number, kCounterInvoices.numbering())) {
    case NumberCheck::Accepted: break;
    case NumberCheck::ZeroYear:
    // A zero year shares the outcome, and so the message, of a zero number.
    case NumberCheck::ZeroNumber: return {Outcome::ZeroNumber};
    case NumberCheck::NumberUsed: return {Outcome::NumberUsed};
    case NumberCheck::Failed: return {Outcome::Failed};
  }

  int all = 0;
  const std::vector<CountedLine> counted = countedLines(data, r.order, all);
  const CounterInvoiceTotals totals = totalsOf(counted, all, r.charges);
  // Comes before the range test because this refusal can name the line and code to correct, while
  // OutOfRange names neither.
  if (const CounterInvoiceResult refused = vatRefusal(counted, totals, VatRates::fromTable(data), r.charges);
      refused.outcome != Outcome::Made)
    return refused;
  if (!totals.summary.inRange) return {Outcome::OutOfRange};
  // The reference line takes one number more than the order's lines. Counting all of them,
  // received or not, gives the upper limit before anything is written.
  if (all + 1 > kLastLineNumber) return {Outcome::Failed};

  std::optional<db::Recordset> orderHeader = DocumentStore(data, kSupplierOrders).header(r.order);
  if (!orderHeader) return {Outcome::NoOrder};
  const int32_t supplier = int32_t(orderHeader->number(QStringLiteral("codfor")));
  const QString supplierName = orderHeader->text(QStringLiteral("dscfornitore"));
  const QDate orderDate = orderHeader->date(QStringLiteral("dataor"));
  const QDate noteDate = orderHeader->date(QStringLiteral("datbol"));
  const QString noteNumber = orderHeader->text(QStringLiteral("numbol"));
  orderHeader.reset();
  // A supplier not on file does not stop the invoice; it just leaves the agent Null.
  const std::optional<master::SupplierRecord> supplierCard = master::readSupplier(data, supplier);

  // The batch is told its line fields before the first row, so the list must cover what the
  // reference line and the copies set between them. A field set further down has to be added here
  // too.
  QStringList lineFields = kCopiedFields;
  lineFields << QStringLiteral("bdator") << QStringLiteral("commesso") << QStringLiteral("datbol")
             << QStringLiteral("numbol") << QStringLiteral("annobo");
  FieldValues header = headerFieldsOf(r, type, totals);
  header.set(QStringLiteral("dataor"), QVariant(r.date))
      .set(QStringLiteral("codfor"), supplier)
      .set(QStringLiteral("dscfornitore"), supplierName)
      .set(QStringLiteral("agente"), supplierCard ? counterInvoiceAgent(*supplierCard) : QVariant())
      .set(QStringLiteral("fl1ts"), supplier_order::kFulfilled)
      .set(QStringLiteral("arro"), r.charges.rounding);
  DocumentBatch batch(data, kCounterInvoices, header.names(), lineFields);
  // The header goes in ahead of its lines.
  if (!batch.valid() || !batch.addHeader(invoice, header)) return {Outcome::Failed};

  int lineNo = 0;
  // Written when the order has any line, even if none has goods received; an order without lines
  // gives a header alone.
  if (all > 0) {
    FieldValues reference;
    reference.set(QStringLiteral("bdator"), QVariant(r.date))
        .set(QStringLiteral("articoli"), QStringLiteral("0"))
        .set(QStringLiteral("descrizione"), counterInvoiceReference(noteNumber, noteDate, r.order.number, orderDate))
        .set(QStringLiteral("unitam"), QStringLiteral("  "))
        .set(QStringLiteral("bflag2"), QStringLiteral("  "));
    // The reference line carries explicit zeros, so that sums over the lines gain nothing from it.
    for (const char* zero : {"costob", "sc1ord", "sc2ord", "sc3ord", "costof", "conai", "quantita", "quanci"})
      reference.set(QString::fromLatin1(zero), Currency());
    // The order's number and the year of its date, on a line of text kind, are what
    // deleteCounterInvoice looks for when it reopens the order. Copied lines are given no note
    // number, so their stock is taken back at deletion.
    reference.set(QStringLiteral("iva"), QStringLiteral("0"))
        .set(QStringLiteral("datbol"), QVariant(orderDate))
        .set(QStringLiteral("numbol"), r.order.number)
        .set(QStringLiteral("annobo"), orderDate.isValid() ? orderDate.year() : 0)
        .set(QStringLiteral("tipmov"), line_kind::kText);
    if (!batch.addLine(invoice, ++lineNo, reference)) return {Outcome::Failed};
  }

  // The cost rule comes from the order's supplier and the receipt's day is today, while the lines
  // themselves are dated with the invoice's registration date.
  const ReceiptTerms receipt{order.receipt.updatesCosts, today};
  for (auto line = DocumentStore(data, kSupplierOrders).lines(r.order); !line.eof(); line.moveNext()) {
    // The same test as in countedLines, so the lines copied are the ones the totals were made of.
    if (line.money(QStringLiteral("quanci")).isZero()) continue;
    RunLine copy;
    copy.key = invoice;
    copy.lineNo = ++lineNo;
    for (const QString& f : kCopiedFields) copy.fields.set(f, line.field(f));
    copy.fields.set(QStringLiteral("bdator"), QVariant(r.date));
    // The receipts that updated the item's costs are its earlier receipts.
    if (receipt.updatesCosts) copy.fields.set(QStringLiteral("commesso"), 1);
    copy.goods = storedReceivedStock(line);
    copy.stockSwitch = stockSwitch;
    copy.receipt = receipt;
    // Keeps an amount that leaves its range apart from a refused write, as each has its own
    // message.
    const auto unwritten = [](const StockWrite& written) {
      return CounterInvoiceResult{written.outOfRange ? Outcome::OutOfRange : Outcome::Failed};
    };
    if (const StockWrite written = writeRunLine(data, kCounterInvoiceVariants, batch, copy); !written)
      return unwritten(written);
    // A line without goods to move is copied, but has no item cost to update.
    if (!copy.goods) continue;
    if (const StockWrite costs = updateItemCost(data, storedItemCostUpdate(line, stockSwitch, receipt.updatesCosts,
                                                                           Currency(), line.money(QStringLiteral("costof")),
                                                                           DiscountOrder::Crossed));
        !costs)
      return unwritten(costs);
  }

  // Moved on after the lines are written but before the commit, so a failed invoice does not use
  // up its number.
  if (numbering.afterSave(invoice.counter(), r.number) == CounterChange::Failed) return {Outcome::Failed};

  // The order receives the same invoice data and VAT figures as the counter-invoice. Its invoiced
  // mark and the invoice's year, number and date are what reopenSupplierDocument later clears.
  FieldValues marked = headerFieldsOf(r, type, totals);
  marked.set(QStringLiteral("fl1ts"), supplier_order::kFulfilled).set(QStringLiteral("fl3ts"), supplier_order::kInvoiced);
  if (!DocumentStore(data, kSupplierOrders).saveHeader(r.order, marked)) return {Outcome::Failed};
  if (!tx.commit()) return {Outcome::Failed};
  return {Outcome::Made};
}

}  // namespace orva::purchase
