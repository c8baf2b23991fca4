#include "print/DocumentLayout.h"
#include "print/layouts/ContinuousParts.h"
#include "print/layouts/InvoiceLayouts.h"

namespace orva::print {

// The reprinted invoice (or credit note) on continuous stationery: values
// only. The destination and the addressee side by side, the title, the
// legal reference with the number, the payment terms with the date, the
// bank and the page; the invoice's rows from Y 265, 23 to a page; every VAT
// slot with an amount from Y 550, the first row kept for the first slot and
// the rows after it one line lower when the invoice has no carriage terms;
// the totals, and the transport data and notes when the document type
// carries them.
const DocumentLayout& invoiceReprintContinuousLayout() {
  static const TextBlock header("times new roman", 0, continuousAddresseeRows() + continuousInvoiceTitleRows() +
                                                          QList<TextRow>{TextRow(RowY::below(10), {
      {Place::at(80), 10, Style::Plain,
       "{company.banca} Cin: {company.cin} C/C: {company.ccbanca}                           "
       "{company.abi}     {company.cab}"},
      {Place::at(450), 10, Style::Plain, "{page.npag:n}", End::LineEnd},
  })});
  static const VatTable vatTable =
      continuousVatTable(50).keepingFirstRow("doc.imp01#").lowerAfterFirstRowWhen("!doc.porto");
  static const TextBlock totals = continuousTotals(555);
  static const TextBlock transport = continuousInvoiceTransport(500);
  static const DocumentLayout layout{
      QStringLiteral("Fattura"), {&header}, 255, continuousInvoiceRows(), std::nullopt,
      {&vatTable, &continuousInvoiceNotes(), &totals, &transport},
  };
  return layout;
}

}  // namespace orva::print
