/*
 * Holds the steps shared by the runs that make invoices from an order or a counter sale; the run
 * itself calls them in order within its transaction. Numbers are checked first, then the header
 * fields are built from the transport data. The totals come last, because they are computed by
 * reading back the header and lines already stored under the invoice's key. Each refusal is
 * expressed as an InvoiceRunOutcome, which invoiceRunMessage turns into the sentence shown to the
 * user.
 */
#include "sales/invoices/InvoiceRuns.h"

#include "documents/DocumentStates.h"
#include "documents/Numbering.h"
#include "documents/DocumentHeader.h"
#include "documents/DocumentStore.h"
#include "items/card/ItemRecord.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "sales/invoices/InvoiceMessages.h"
#include "app/SharedMessages.h"
#include "sales/SalesMessages.h"

namespace orva::sales {

// Made gives an empty text, so an empty result means there is nothing to report. Only UnknownItem
// uses another member of the result, the item code, which is appended trimmed.
QString invoiceRunMessage(const InvoiceRunResult& r) {
  switch (r.outcome) {
    case InvoiceRunOutcome::Made: return {};
    case InvoiceRunOutcome::NoDocument: return kMsgInvoiceRunNothing;
    case InvoiceRunOutcome::UnknownItem: return kMsgUnknownItem + QStringLiteral(" ") + r.item.trimmed();
    case InvoiceRunOutcome::NumberNotValid: return kMsgInvoiceNumberTooLarge;
    case InvoiceRunOutcome::NumberAboveCounter: return kMsgInvoiceRunAboveCounter;
    case InvoiceRunOutcome::NoCounter: return kMsgInvoiceYearNotValid;
    case InvoiceRunOutcome::NumberUsed: return kMsgInvoiceNumberTaken;
    case InvoiceRunOutcome::BadTransport: return kMsgNotNumeric;
    case InvoiceRunOutcome::DateOutsideYear: return kMsgInvoiceDateOutsideYear;
    case InvoiceRunOutcome::AlreadyInvoiced: return kMsgInvoiceRunAlreadyInvoiced;
    case InvoiceRunOutcome::OrderHasNote: return kMsgInvoiceRunOrderHasNote;
    case InvoiceRunOutcome::OutOfRange: return kMsgAmountOutOfRange;
    case InvoiceRunOutcome::Failed: return kMsgInvoiceWriteFailed;
  }
  return {};
}

// The checks run in a fixed order and the first that fails decides the refusal; `first` is
// meaningful only when the refusal stays Made. With a counter at 40 and a count of 2, a typed 41
// takes 41 and 42, a typed 42 is NumberAboveCounter, and a typed 30 takes 30 and 31 if both are
// free.
InvoiceRunNumbers invoiceRunNumbers(db::Database& data, const InvoiceRunRequest& r, int count) {
  InvoiceRunNumbers n;
  const std::optional<int32_t> last = documents::Numbering(data).lastNumber({r.company, r.series, r.year});
  if (!last) {
    n.refusal = InvoiceRunOutcome::NoCounter;
    return n;
  }
  // A date that does not parse passes here, since there is no year to compare; invoiceHeaderFields
  // is where a wrong date is refused.
  if (const std::optional<QDate> date = parseDate(r.transport.documentDate.trimmed());
      date && date->year() != r.year) {
    n.refusal = InvoiceRunOutcome::DateOutsideYear;
    return n;
  }
  if (r.typedNumber <= 0) {
    n.refusal = InvoiceRunOutcome::NumberNotValid;
    return n;
  }
  if (r.typedNumber > *last + 1) {
    n.refusal = InvoiceRunOutcome::NumberAboveCounter;
    return n;
  }
  n.first = r.typedNumber;
  // The whole run has to fit, not just its first number: the last one taken is first + count - 1.
  // The sum is made in 64 bits so that a large typed number cannot overflow before it is compared.
  if (static_cast<int64_t>(n.first) + count - 1 > documents::kLastLineNumber) {
    n.refusal = InvoiceRunOutcome::NumberNotValid;
    return n;
  }
  documents::DocumentStore invoices(data, documents::kInvoices);
  // Each number of the run is tested, because one that fills a gap may be free while the next is
  // already in use.
  for (int k = 0; k < count; ++k)
    if (invoices.headerExists({r.company, r.year, n.first + k, r.series})) {
      n.refusal = InvoiceRunOutcome::NumberUsed;
      return n;
    }
  return n;
}

std::optional<documents::FieldValues> invoiceHeaderFields(const InvoiceRunRequest& r) {
  const std::optional<documents::FieldValues> transport = transportFields(r.transport);
  if (!transport) return std::nullopt;
  documents::FieldValues f;
  // The delivery note's own date, `databo`, is left out; the other transport fields go into the
  // header under their own names.
  for (const QString& name : transport->names())
    if (name != QStringLiteral("databo")) f.set(name, transport->value(name));
  const QVariant date = transport->value(QStringLiteral("dataor"));
  f.set(QStringLiteral("datafa"), date);
  // The year follows the document date, so 3 March 2024 stores 2024, and a Null date stores a Null
  // year.
  f.set(QStringLiteral("annofa"), date.isNull() ? QVariant() : QVariant(date.toDate().year()));
  const Currency expenses = transport->money(QStringLiteral("spese"));
  // Without expenses the VAT code and amount are not set at all, even if the request carries them.
  if (!expenses.isZero())
    f.set(QStringLiteral("ivaspe"), r.expensesCode).set(QStringLiteral("imspes"), r.expensesVat);
  f.set(QStringLiteral("bolli"), r.stampDuty)
      .set(QStringLiteral("tipodoc"), documents::storedDocumentType(r.documentType))
      .set(QStringLiteral("fl1ts"), documents::invoice_lock::kUnlocked);
  return f;
}

// The header must be stored before this is called, as the charges are read from it and not from
// the request.
std::optional<documents::VatSummary> invoiceRunSummary(db::Database& data, const documents::DocumentKey& key,
                                                       const documents::VatSummaryRule& rule,
                                                       const InvoiceRunRequest& r) {
  documents::DocumentStore store(data, documents::kInvoices);
  documents::VatCharges charges;
  {
    // The block ends the header recordset's life before the lines are read; only the charges
    // outlive it.
    const std::optional<db::Recordset> header = store.header(key);
    if (!header) return std::nullopt;
    charges = documents::vatChargesOf(documents::readDocumentHeader(*header));
  }
  // The stamp duty's VAT is the run's code, not one stored.
  charges.stampDutyCode = r.stampDutyCode;
  return documents::summarizeVat(documents::readVatLines(store, key), documents::VatRates::fromTable(data), rule,
                                 charges);
}

// The kind must carry a VAT rule, since `kind.vat` is dereferenced unchecked.
documents::TotalsWrite writeInvoiceRunTotals(db::Database& data, const documents::DocumentKey& key,
                                             const documents::DocumentVariants& kind, const InvoiceRunRequest& r) {
  const documents::VatSummaryRule& rule = *kind.vat;
  const std::optional<documents::VatSummary> summary = invoiceRunSummary(data, key, rule, r);
  if (!summary) return documents::TotalsWrite::Failed;
  documents::DocumentStore store(data, documents::kInvoices);
  // This test stands before writeVatSummary so that a refusal leaves the header's totals
  // untouched.
  if (!documents::documentAmountsInRange(documents::readVatLines(store, key), kind,
                                         documents::VatRates::fromTable(data)))
    return documents::TotalsWrite::OutOfRange;
  return documents::totalsWriteOf(*summary, documents::writeVatSummary(store, key, *summary, rule));
}

InvoiceRunOutcome invoiceRunOutcomeOf(const documents::StockWrite& written) {
  if (written) return InvoiceRunOutcome::Made;
  return written.outOfRange ? InvoiceRunOutcome::OutOfRange : InvoiceRunOutcome::Failed;
}

InvoiceRunOutcome invoiceRunOutcomeOf(documents::TotalsWrite totals) {
  switch (totals) {
    case documents::TotalsWrite::Stored: return InvoiceRunOutcome::Made;
    case documents::TotalsWrite::OutOfRange: return InvoiceRunOutcome::OutOfRange;
    case documents::TotalsWrite::Failed: break;
  }
  return InvoiceRunOutcome::Failed;
}

// The recordset is read from its current row to the first unknown item or the end. Lines with a
// blank item code, such as text lines, are skipped, and the code is returned untrimmed as stored.
QString firstUnknownItem(db::Database& data, db::Recordset lines) {
  for (; !lines.eof(); lines.moveNext()) {
    const QString item = lines.text(QStringLiteral("articoli"));
    if (item.trimmed().isEmpty()) continue;
    if (!items::readItem(data, item)) return item;
  }
  return {};
}

}  // namespace orva::sales
