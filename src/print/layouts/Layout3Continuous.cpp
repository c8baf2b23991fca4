#include "print/DocumentLayout.h"
#include "print/layouts/ContinuousParts.h"
#include "print/layouts/InvoiceLayouts.h"

namespace orva::print {

// The invoice (or credit note) of layout "3" on continuous stationery:
// values only, as the reprint prints them, with the bank's account number,
// ABI and CAB spaced as the form has their boxes and the goods' data of the
// transport block at Y 505; its VAT rows, as the reprint's, keep the first
// row for the first slot and stand one line lower after it when the invoice
// has no carriage terms. The payment terms are the invoice's, or its
// party's when it has none: printed, never stored.
const DocumentLayout& layout3ContinuousLayout() {
  static const TextBlock header("times new roman", 0,
                                continuousAddresseeRows() + continuousInvoiceTitleRows() +
                                    QList<TextRow>{continuousBankRow(80, 450)});
  static const VatTable vatTable =
      continuousVatTable(50).keepingFirstRow("doc.imp01#").lowerAfterFirstRowWhen("!doc.porto");
  static const TextBlock totals = continuousTotals(555);
  static const TextBlock transport = continuousInvoiceTransport(505);
  static const DocumentLayout layout{
      QStringLiteral("Fattura"), {&header}, 255, continuousInvoiceRows(), std::nullopt,
      {&vatTable, &continuousInvoiceNotes(), &totals, &transport},
  };
  return layout;
}

}  // namespace orva::print
