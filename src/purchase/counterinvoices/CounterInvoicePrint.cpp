/*
 * Gathers what the printout of a counter-invoice needs into one PrintedDocument. The header texts
 * come from the caller as the form shows them, while the confirmed figures and the lines are read
 * from the store by key and the closing totals are computed by counterInvoiceEntryTotals. Values
 * are filed under field names, so a renamed field here has to be renamed wherever the printout
 * looks it up.
 */
#include "purchase/counterinvoices/CounterInvoicePrint.h"

#include "documents/DocumentStore.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "print/DocumentVat.h"
#include "purchase/counterinvoices/CounterInvoiceEntry.h"

namespace orva::purchase {

print::PrintedDocument counterInvoicePrintDocument(db::Database& data, const documents::DocumentKey& key,
                                                   const CounterInvoicePrintHeader& h) {
  print::PrintedDocument doc;
  doc.key = key;
  doc.supplier = true;
  // The supplier's name is padded with spaces to 45 characters; a longer one is kept whole, not
  // cut.
  const std::pair<const char*, QString> texts[] = {
      {"oggi", formatDate(h.today)}, {"numero", h.number},      {"data", h.date},         {"ditta", h.company},
      {"fornitore", h.supplier.leftJustified(45)}, {"indirizzo", h.address}, {"cap", h.postCode},
      {"citta", h.town},            {"prov", h.province},      {"fatfor", h.supplierInvoice},
      {"datfat", h.supplierDate}};
  for (const auto& [field, value] : texts) doc.header.set(QString::fromLatin1(field), value);
  // Once confirmed (made from its order, or completed with the supplier's
  // invoice) it prints the figures it holds: its VAT summary and totals,
  // its transport, discounts and rounding.
  if (const std::optional<print::StoredRow> stored =
          print::StoredRow::fromFound(documents::DocumentStore(data, documents::kCounterInvoices).header(key));
      stored && !stored->isNull(QStringLiteral("totale"))) {
    // A stored `totale` is what marks the document as confirmed. With no header on file or a null
    // total, the flag, the charges and the VAT summary stay unset.
    doc.header.set(QStringLiteral("confermata"), QStringLiteral("S"));
    for (const char* charge : {"spese", "sconto1", "sconto2", "arro"})
      doc.header.set(QString::fromLatin1(charge), stored->number(QString::fromLatin1(charge)));
    doc.vat.rows = print::storedSaleVatRows(data, *stored);
    doc.vat.taxable = Currency::fromVariant(stored->value(QStringLiteral("totimp")));
    doc.vat.tax = Currency::fromVariant(stored->value(QStringLiteral("totiva")));
    doc.vat.total = Currency::fromVariant(stored->value(QStringLiteral("totale")));
  }
  // Each row is copied into the document before the cursor moves on, in the order the store
  // returns them.
  for (auto line = documents::DocumentStore(data, documents::kCounterInvoices).lines(key); !line.eof();
       line.moveNext())
    doc.lines << print::StoredRow::fromRecordset(line);
  // These totals are filled in whether or not the document is confirmed. The fields ending in 1
  // and `totco` hold the ordered side, those ending in 2 and `qco` the received one, already
  // formatted as text.
  const CounterInvoiceEntryTotals t = counterInvoiceEntryTotals(data, key);
  const QString quantity = QStringLiteral("###,##0.00");
  const QString amount = QStringLiteral("#,###,##0.00");
  const std::pair<const char*, QString> totals[] = {
      {"totco", formatNumber(t.ordered, quantity)},          {"imp1", formatNumber(t.orderedVat.taxable, amount)},
      {"iva1", formatNumber(t.orderedVat.tax, amount)},      {"tot1", formatNumber(t.orderedVat.total, amount)},
      {"qco", formatNumber(t.received, quantity)},           {"imp2", formatNumber(t.receivedVat.taxable, amount)},
      {"iva2", formatNumber(t.receivedVat.tax, amount)},     {"tot2", formatNumber(t.receivedVat.total, amount)}};
  for (const auto& [field, value] : totals) doc.totals.set(QString::fromLatin1(field), value);
  return doc;
}

}  // namespace orva::purchase
