/*
 * Recomputes an invoice's VAT summary from its stored lines and writes it into the header, unless
 * that header is missing or locked. The totals handed back start as the header's own and are
 * replaced by the recomputed ones after a successful write, so they match what the invoice holds.
 */
#include "sales/invoices/InvoiceTotals.h"

#include "documents/DocumentHeader.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "platform/db/Recordset.h"
#include "sales/invoices/InvoiceState.h"

namespace orva::sales {

InvoiceTotals recomputeInvoiceTotals(db::Database& data, const documents::DocumentKey& key, const StampDuty& stamp) {
  documents::DocumentStore invoices(data, documents::kInvoices);
  const documents::VatRates rates = documents::VatRates::fromTable(data);
  const documents::VatSummaryRule& rule = *documents::kInvoiceVariants.vat;
  documents::VatCharges charges;
  InvoiceTotals t;
  bool locked = false;
  {
    const std::optional<db::Recordset> header = invoices.header(key);
    if (header) {
      t.headerFound = true;
      locked = header->text(QStringLiteral("fl1ts")).trimmed() == invoice_state::kLocked;
      const documents::DocumentHeader stored = documents::readDocumentHeader(*header);
      charges = documents::vatChargesOf(stored);
      // A total that is Null in the header counts as zero.
      t.taxable = stored.taxable.value_or(Currency());
      t.tax = stored.tax.value_or(Currency());
      t.total = stored.total.value_or(Currency());
    }
  }
  // The stamp duty is the one the form shows, not the one stored.
  charges.stampDuty = stamp.amount;
  // Just the duty and its code are replaced; the other charges taken from the header stay in the
  // summary.
  charges.stampDutyCode = stamp.vatCode;
  t.summary = documents::summarizeVat(documents::readVatLines(invoices, key), rates, rule, charges);
  if (!t.headerFound || locked) return t;
  t.stored = documents::writeVatSummary(invoices, key, t.summary, rule);
  if (t.stored) {
    t.taxable = t.summary.taxable;
    t.tax = t.summary.tax;
    t.total = t.summary.total;
  }
  return t;
}

}  // namespace orva::sales
