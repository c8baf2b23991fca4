#include "sales/invoices/InvoiceTotals.h"

#include "documents/DocumentHeader.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sales/invoices/InvoiceState.h"

namespace orva::sales {

InvoiceTotals invoiceTotals(db::Database& data, const documents::DocumentKey& key, const StampDuty& stamp) {
  documents::DocumentStore invoices(data, documents::kInvoices);
  const documents::VatRates rates = documents::VatRates::fromTable(data);
  const documents::VatSummaryRule& rule = *documents::kInvoiceVariants.vat;
  documents::VatCharges charges;
  InvoiceTotals t;
  {
    const std::optional<db::Recordset> header = invoices.header(key);
    if (header) {
      t.headerFound = true;
      t.locked = header->text(QStringLiteral("fl1ts")).trimmed() == invoice_state::kLocked;
      charges = documents::vatChargesOf(documents::readDocumentHeader(*header));
      t.held = documents::storedVatSummary(*header, rates, rule);
    }
  }
  // The stamp duty is the one the form shows, not the one stored.
  charges.stampDuty = stamp.amount;
  charges.stampDutyCode = stamp.vatCode;
  t.summary = documents::summarizeVat(documents::readVatLines(invoices, key), rates, rule, charges);
  return t;
}

InvoiceTotals storeInvoiceTotals(db::Database& data, const documents::DocumentKey& key, const StampDuty& stamp) {
  InvoiceTotals t = invoiceTotals(data, key, stamp);
  if (!t.headerFound || t.locked) return t;
  documents::DocumentStore invoices(data, documents::kInvoices);
  t.stored = documents::writeVatSummary(invoices, key, t.summary, *documents::kInvoiceVariants.vat);
  if (t.stored) t.held = t.summary;
  return t;
}

InvoiceHeaderOutcome saveInvoiceHeaderAndTotals(db::Database& data, const InvoiceHeaderRequest& request,
                                                const StampDuty& stamp) {
  db::Transaction tx(data);
  std::optional<Currency> storedStampDuty;
  {
    const std::optional<db::Recordset> header =
        documents::DocumentStore(data, documents::kInvoices).header(request.key);
    if (header) storedStampDuty = header->money(QStringLiteral("bolli"));
  }
  const InvoiceHeaderOutcome outcome = saveInvoiceHeader(data, request);
  if (!invoiceHeaderSaved(outcome)) return outcome;
  if (!storedStampDuty || *storedStampDuty != stamp.amount) {
    const InvoiceTotals totals = storeInvoiceTotals(data, request.key, stamp);
    if (totals.headerFound && !totals.stored) return InvoiceHeaderOutcome::Failed;
  }
  return tx.commit() ? outcome : InvoiceHeaderOutcome::Failed;
}

}  // namespace orva::sales
