#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/blocks/PageFrame.h"
#include "print/layouts/InvoicePrintLayouts.h"
#include "print/layouts/InvoicePrintParts.h"
#include "print/layouts/SheetParts.h"

namespace orva::print {

namespace invoice_print_sheet_blocks {

const PageFrame& frame() {
  static const PageFrame block("times new roman", 4, {
      box(2, 2, 250, 100), box(250, 2, 510, 100),
      box(2, 100, 250, 180), box(250, 100, 510, 180),
      box(2, 180, 50, 200), box(50, 180, 80, 200), box(480, 180, 510, 200),
      box(2, 200, 230, 220), box(230, 200, 510, 220),
      box(2, 220, 100, 400), box(100, 220, 250, 400), box(250, 220, 270, 400), box(270, 220, 330, 400),
      box(330, 220, 390, 400), box(390, 220, 410, 400), box(410, 220, 490, 400), box(490, 220, 510, 400),
      box(2, 405, 330, 500), box(330, 405, 510, 500),
      caption(5, 407, "Codice IVA", 7), caption(141, 407, "Imponibile", 7), caption(241, 407, "Imposta", 7),
  });
  return block;
}

const TextBlock& head() {
  static const TextBlock block("times new roman", 0, QList<TextRow>{
      TextRow(RowY::at(30), {
          {Place::at(300), 20, Style::Plain, "{type.testos}", End::LineEnd, "type.testos"},
          {Place::at(300), 20, Style::Plain, "FATTURA", End::LineEnd, "!type.testos"},
      }),
      TextRow(RowY::at(102), {PlacedText(Place::at(3), 8, Style::Plain, "LUOGO DI DESTINAZIONE", End::LineEnd)
                                  .inFace("ARIAL NARROW SPECIAL G1")}),
  } + invoicePrintHeadRows() + QList<TextRow>{
      TextRow(RowY::at(185), {
          {Place::at(5), 10, Style::Plain, "{doc.cliente}"},
          {Place::at(85), 10, Style::Plain, "{party.piva}"},
          {Place::at(485), 10, Style::Plain, "{page.npag}", End::LineEnd},
      }),
      TextRow(RowY::at(205), {
          PlacedText(Place::at(5), 10, Style::Plain, "{terms.pagamento}").fitting(228),
          {Place::at(235), 10, Style::Plain, "N. {doc.numero}  Del {doc.dataor}", End::LineEnd},
      }),
  });
  return block;
}

const LineRows& rows() {
  static const LineRows block{
      "times new roman", RowY::step(10), 16, {
          invoiceNoteReferenceColumn(102, 0, 8),
          Column(Place::at(4), Content::of("{line.articoli}"), 8, Bold::Off, "!line.rifddt").within(98),
          Column(Place::at(102), Content::of("{line.descrizione}"), 8, Bold::Off, "!line.rifddt").wrapping(248),
          Column(Place::at(252), Content::of("{line.unitam}"), 8, Bold::Off, "!line.rifddt").within(268),
          Column(Place::at(272), Content::number("line.quantita", kAmountPattern, Align::Pad, 7), 8, Bold::Off,
                 "!line.rifddt").within(328),
          Column(Place::at(332), Content::number("line.prezzo", "###,##0.00000", Align::Pad, 10), 8, Bold::Off,
                 "!line.rifddt").within(388),
          Column(Place::at(412), Content::number("line.totrig", kAmountPattern, Align::Pad, 10), 8, Bold::Off,
                 "!line.rifddt").within(488),
          Column(Place::at(492), Content::of("{line.iva}"), 8, Bold::Off, "!line.rifddt", End::LineEnd),
      }};
  return block;
}

const TextBlock& totals() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(415), {
          {Place::at(335), 9, Style::Plain, "Totale Imponibile"},
          {Place::at(430), 10, Style::Plain, "{vat.totimp:a}", End::LineEnd},
      }),
      TextRow(RowY::at(435), {
          {Place::at(335), 9, Style::Plain, "Totale Imposta"},
          {Place::at(430), 10, Style::Plain, "{vat.totiva:a}", End::LineEnd},
      }),
      TextRow(RowY::at(465), {
          {Place::at(335), 10, Style::Bold, "Totale Fattura"},
          {Place::at(430), 10, Style::Bold, "{vat.totale:a}", End::LineEnd},
      }),
  });
  return block;
}

}  // namespace invoice_print_sheet_blocks

// The invoice on an A4 sheet. The frame (line width 4): letterhead and
// title boxes over Y 2-100, destination and addressee boxes over 100-180,
// the reference strip over 180-220 and the grid of eight columns down to
// 400; under it the VAT summary box and the totals box. The title is the
// document type's printed title ("FATTURA" for a type without one) in 20
// points at (300, 30); "LUOGO DI DESTINAZIONE" in 8 points at (3, 102).
// The reference strip holds the customer's code, VAT number and the page
// over the payment terms and the invoice's number and date. Rows 10 apart
// from Y 224, 16 to a page, each figure in its grid column; the last page
// closes with every VAT slot with an amount and the totals.
const DocumentLayout& invoicePrintSheetLayout() {
  namespace blocks = invoice_print_sheet_blocks;
  static const VatTable vatTable = sheetVatTable(420, 490);
  static const DocumentLayout layout{
      QStringLiteral("Fattura"), {&blocks::frame(), &blocks::head()}, 214, blocks::rows(), std::nullopt,
      {&vatTable, &blocks::totals()},
  };
  return layout;
}

}  // namespace orva::print
