#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/layouts/ContinuousParts.h"
#include "print/layouts/InvoiceLayouts.h"

namespace orva::print {

// The invoice (or credit note) of layout "2" on continuous stationery:
// values only. The destination and the addressee side by side, the title,
// the legal reference with the number, the payment terms with the date,
// the bank and the page; the rows from Y 265, 23 to a page, quantities and
// prices in "###,##0.00"; the batch reference of the invoice's note 10
// units under the rows; every VAT slot with an amount from Y 550, the first
// row kept for the first slot and the rows after it one line lower when
// the invoice has no carriage terms; the totals, and the transport data
// when the document type carries them.
const DocumentLayout& layout2ContinuousLayout() {
  static const TextBlock header("times new roman", 0, continuousAddresseeRows() + continuousInvoiceTitleRows() +
                                                          QList<TextRow>{continuousBankRow(80, 450)});
  static const TextBlock batches("times new roman", 0, {
      TextRow(RowY::below(10), {{Place::at(20), 10, Style::Plain, "Rif.lotti:  {doc.note}"}}, "doc.note"),
  });
  static const VatTable vatTable =
      continuousVatTable(50).keepingFirstRow("doc.imp01#").lowerAfterFirstRowWhen("!doc.porto");
  static const TextBlock totals = continuousTotals(555);
  static const TextBlock transport = continuousInvoiceTransport(500);
  static const DocumentLayout layout{
      QStringLiteral("Fattura"), {&header}, 255, continuousInvoiceRows(kAmountPattern), std::nullopt,
      {&batches, &vatTable, &continuousInvoiceNotes(), &totals, &transport},
  };
  return layout;
}

}  // namespace orva::print
