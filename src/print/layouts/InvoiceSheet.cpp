#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/blocks/PageFrame.h"
#include "print/blocks/TextBlock.h"
#include "print/blocks/VatTable.h"
#include "print/layouts/InvoiceLayouts.h"
#include "print/layouts/SheetParts.h"

namespace orva::print {

namespace invoice_sheet_blocks {

const PageFrame& frame() {
  static const PageFrame block("TERMINAL", 4, sheetHeadBoxes(230, "PARTITA IVA E CODICE FISCALE CLIENTE") +
                                                   itemTableBoxes({{2, 70, 4, " COD.ARTICOLO"},
                                                                   {70, 220, 74, "DESCRIZIONE ARTICOLO"},
                                                                   {220, 270, 222, "LOTTO"},
                                                                   {270, 290, 272, "U.M."},
                                                                   {290, 340, 292, "QUANTITA'"},
                                                                   {340, 400, 342, "PREZZO V."},
                                                                   {400, 420, 402, "SC."},
                                                                   {420, 490, 422, "IMPORTO"},
                                                                   {490, 510, 492, "IVA"}},
                                                                  8, 510) +
                                                   sheetVatBoxes() + sheetFootBoxes());
  return block;
}

const TextBlock& addressees() {
  static const TextBlock block("times new roman", 0, [] {
    QList<TextRow> rows = sheetAddresseeRows();
    // The second names under the first, when the addressee has one.
    rows.insert(1, TextRow(RowY::at(122), {
        {Place::at(260), 8, Style::Bold, "{party.descli2}"},
        {Place::at(15), 8, Style::Bold, "{site.desede2}", End::KeepLine, "site.desede2"},
    }, "party.descli2"));
    return rows;
  }());
  return block;
}

const TextBlock& dataRows() {
  static const TextBlock block("times new roman", 0, QList<TextRow>{
      TextRow(RowY::at(177), {
          {Place::at(5), 10, Style::Plain, "{doc.cliente:n}"},
          {Place::at(85), 10, Style::Plain, "{party.piva}  {party.codfis}", End::LineEnd},
          {Place::at(235), 10, Style::Plain, "{doc.causa}", End::LineEnd},
          {Place::at(325), 10, Style::Plain, "{doc.dataor}"},
          {Place::at(425), 10, Style::Plain, "{doc.numero:n}", End::KeepLine, "doc.codtipdoc=I1"},
          {Place::at(425), 10, Style::Plain, "{doc.codtipdoc}/{doc.numero}", End::KeepLine, "!doc.codtipdoc=I1"},
          {Place::at(485), 10, Style::Plain, "{page.npag:n}", End::LineEnd},
      }),
  } + sheetPaymentRows());
  return block;
}

}  // namespace invoice_sheet_blocks

// The invoice (or credit note) on an A4 sheet, as printed and as written to
// its PDF file: the title of the document type with its legal reference
// and the till receipt it was made from; the frame of destination,
// addressee, codes, payment and bank, the item table, the VAT table and
// totals, the transport, carrier, notes and signature boxes; the company's
// letterhead; rows of code, description, lot (and the delivery site of a
// note's reference line), unit, quantity, price, discount, amount and VAT
// code, 23 to a page; the Art. 62 notice; the transport data (when the
// type carries them), every VAT slot, the totals, the notes and the carrier.
const DocumentLayout& invoiceSheetLayout() {
  namespace blocks = invoice_sheet_blocks;
  static const VatTable vatTable = sheetVatTable(520, 562);
  static const TextBlock totals("times new roman", 0, sheetInvoiceTotalRows() + sheetCarrierRows("carrier"));
  static const DocumentLayout layout{
      QStringLiteral("Fattura"),
      {&documentTypeTitles(), &sheetTillReceipt(), &blocks::frame(), &sheetLetterhead(), &blocks::addressees(),
       &blocks::dataRows()},
      std::nullopt,
      LineRows{"times new roman", RowY::below(4), 23, {
          // Each text inside its column of the item table; a description
          // (a reference line's with the site of its note after it) wraps
          // within its column.
          Column(Place::at(4), Content::of("{line.articoli}"), 8, Bold::Reference).within(70),
          Column(Place::at(72), Content::of("{line.descrizione}"), 8, Bold::Keep).wrapping(220),
          Column(Place::at(222), Content::of("{line.lotto}"), 8, Bold::Keep, "line.lotto").within(270),
          Column(Place::cursor(), Content::of("   {line.dsedsel:45}   "), 8, Bold::Keep, "reference line.dsedsel",
                 End::LineEnd).wrapping(220, 72),
          Column(Place::at(272), Content::of("{line.unitam}"), 8, Bold::Keep, nullptr, End::LineEnd).within(290),
          Column(Place::at(300), Content::number("line.quantita", kAmountPattern, Align::Pad, 7), 8, Bold::Keep,
                 "line.quantita#").within(340),
          Column(Place::at(348), Content::number("line.prezzo", kQuantityPattern), 8, Bold::Keep,
                 "line.quantita# line.prezzo#").within(400),
          Column(Place::at(402), Content::discounts(kAmountPattern), 8, Bold::Keep, "line.quantita# discount")
              .inside(401, 419),
          Column(Place::at(402), Content::of("OM"), 8, Bold::Keep, "line.quantita# !discount line.bflag1=O",
                 End::LineEnd).within(420),
          Column(Place::at(402), Content::of("SM"), 8, Bold::Keep, "line.quantita# !discount line.bflag1=S",
                 End::LineEnd).within(420),
          Column(Place::at(430), Content::of("OMAGGIO"), 8, Bold::Keep, "line.quantita# line.bflag1=O", End::LineEnd)
              .within(490),
          Column(Place::at(430), Content::of("Sconto Merce"), 8, Bold::Keep, "line.quantita# line.bflag1=S",
                 End::LineEnd).within(490),
          Column(Place::at(430), Content::number("line.totrig", kAmountPattern, Align::Pad, 10), 8, Bold::Keep,
                 "line.quantita# !line.bflag1=O !line.bflag1=S").within(490),
          Column(Place::at(492), Content::of("{line.iva}"), 8, Bold::Keep, "line.quantita# line.totrig#",
                 End::LineEnd).within(510),
          Column(Place::at(492), Content::of("  "), 8, Bold::Keep, "line.quantita# !line.totrig#", End::LineEnd),
      }},
      LegalNotice{art62Lines(), 68, 8, 23, 220},
      {&sheetInvoiceTransport(), &totals, &vatTable},
  };
  return layout;
}

}  // namespace orva::print
