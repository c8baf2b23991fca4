#include "print/DocumentLayout.h"
#include "print/blocks/PageFrame.h"
#include "print/blocks/TextBlock.h"
#include "print/blocks/VatTable.h"
#include "print/layouts/Layout89Layouts.h"
#include "print/layouts/SheetParts.h"

namespace orva::print {

// The invoice (or credit note) of the layouts "8" and "9" on an A4 sheet:
// the type's title with its legal reference and the till receipt; the frame
// of 46 boxes (destination and addressee, codes, payment and bank, the item
// table without a lot column, VAT and totals, transport, carrier, notes and
// signatures); the letterhead; the rows, a reference line in bold with the
// name of its note's delivery site, 23 to a page; the transport data when
// the type carries them, every VAT slot with an amount, the totals, the
// notes, and the carrier of a customer's invoice.
const DocumentLayout& layout89InvoiceSheetLayout() {
  static const PageFrame frame("TERMINAL", 4,
                               sheetHeadBoxes(230, "PARTITA IVA E CODICE FISCALE CLIENTE") +
                                   itemTableBoxes(invoiceItemColumns(), 8, 510) + sheetVatBoxes() + sheetFootBoxes());
  static const TextBlock addressees("times new roman", 0, sheetAddresseeRows());
  static const TextBlock dataRows("times new roman", 0, QList<TextRow>{
      TextRow(RowY::at(177), {
          {Place::at(5), 10, Style::Plain, "{doc.cliente:n}"},
          {Place::at(85), 10, Style::Plain, "{party.piva}  {party.codfis}", End::LineEnd},
          {Place::at(235), 10, Style::Plain, "{doc.causa}", End::LineEnd},
          {Place::at(325), 10, Style::Plain, "{doc.dataor}"},
          {Place::at(425), 10, Style::Plain, "{doc.numero:n}"},
          {Place::at(485), 10, Style::Plain, "{page.npag:n}", End::LineEnd},
      }),
  } + sheetPaymentRows());
  static const VatTable vatTable = sheetVatTable(520, 562);
  // A supplier's document names no carrier of its own.
  static const TextBlock totals("times new roman", 0,
                                sheetInvoiceTotalRows() + sheetCarrierRows("carrier !type.archi=F"));
  static const DocumentLayout layout{
      QStringLiteral("Fattura"),
      {&documentTypeTitles(), &sheetTillReceipt(), &frame, &sheetLetterhead(), &addressees, &dataRows},
      std::nullopt,
      sheetInvoiceRows(510, ReferenceSite::AfterDescription),
      std::nullopt,
      {&sheetInvoiceTransport(), &totals, &vatTable},
  };
  return layout;
}

}  // namespace orva::print
