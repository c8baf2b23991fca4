#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/blocks/PageFrame.h"
#include "print/blocks/TextBlock.h"
#include "print/blocks/VatTable.h"
#include "print/layouts/NoteSheetParts.h"
#include "print/layouts/ReturnLayouts.h"
#include "print/layouts/SheetParts.h"

namespace orva::print {

namespace return_sheet {

const PageFrame& frame() {
  static const PageFrame block(
      "TERMINAL", 4,
      sheetHeadBoxes(200, "PARTITA IVA O CODICE FISCALE CLIENTE") + itemTableBoxes(invoiceItemColumns(), 8, 510) +
          vatColumnBoxes(512, 572) +
          QList<FramedBox>{{330, 512, 510, 532, 331, 514, "TOTALE IMPONIBILE", 5},
                           {330, 532, 510, 552, 331, 534, "TOTALE IVA", 5},
                           {330, 552, 510, 572, 331, 554, "NETTO A PAGARE", 5}} +
          sheetFootBoxes());
  return block;
}

// The transport data only when the type carries them; the totals and
// the note always.
const TextBlock& closing() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(578), {
          {Place::at(10), 10, Style::Plain, "{doc.aspetto}"},
          {Place::at(150), 10, Style::Plain, "{doc.colli}"},
          {Place::at(260), 10, Style::Plain, "{doc.peso}"},
          {Place::at(320), 10, Style::Plain, "{doc.porto}"},
      }, "type.stafi=SI"),
      TextRow(RowY::at(598), {
          {Place::at(30), 10, Style::Plain, "{doc.acura}"},
          {Place::at(200), 10, Style::Plain, "{doc.dataus}"},
          {Place::at(350), 10, Style::Plain, "{doc.oraus}"},
      }, "type.stafi=SI"),
      TextRow(RowY::at(516), {{Place::at(410), 10, Style::Plain, "{vat.totimp:a}"}}),
      TextRow(RowY::at(536), {{Place::at(410), 10, Style::Plain, "{vat.totiva:a}"}}),
      TextRow(RowY::at(556), {{Place::at(410), 10, Style::Bold, "{vat.totale:a}"}}),
      TextRow(RowY::at(618), {{Place::at(205), 10, Style::Plain, "{doc.note}"}}, "doc.note"),
  });
  return block;
}

}  // namespace return_sheet

// The return on an A4 sheet. Each page: the type's title with the legal
// reference of the transport document, the captioned frame (head, item
// table down to 510, VAT and totals boxes, transport and signatures), the
// letterhead, destination ("I D E M" without a site) and addressee, the
// document data, payment terms and the company's bank. Rows of 8 points,
// 4 under the line before, 23 to a page, bold throughout on a reference
// line: code, description and unit always; on a line with a quantity the
// quantity lined up by blanks, the price, the discount or the free-goods
// and goods-discount marks, the amount lined up (or "Sconto Merce") and the
// VAT code (two blanks for no amount).
const DocumentLayout& returnSheetLayout() {
  namespace blocks = return_sheet;
  static const TextBlock letterhead = noteSheetLetterhead(20);
  // Every slot holding an amount, from the row 520 down inside the VAT box.
  static const VatTable vatTable = sheetVatTable(520, 562);
  static const DocumentLayout layout{
      QStringLiteral("Documento"),
      {&documentTypeTitles(), &blocks::frame(), &letterhead, &noteSheetAddressees(), &noteSheetDataRows()},
      std::nullopt,
      LineRows{"times new roman", RowY::below(4), 23, {
          Column(Place::at(4), Content::of("{line.articoli}"), 8, Bold::Reference).within(70),
          Column(Place::at(72), Content::of("{line.descrizione}"), 8, Bold::Reference).wrapping(270),
          Column(Place::at(272), Content::of("{line.unitam}"), 8, Bold::Reference, nullptr, End::LineEnd).within(290),
          Column(Place::at(300), Content::number("line.quantita", kAmountPattern, Align::Pad, 7), 8, Bold::Reference,
                 "line.quantita#").within(340),
          Column(Place::at(348), Content::number("line.prezzo", kReturnPricePattern), 8, Bold::Reference,
                 "line.quantita# line.prezzo#").within(400),
          Column(Place::at(402), Content::number("line.sconto", kAmountPattern), 8, Bold::Reference,
                 "line.quantita# line.sconto#").within(420),
          Column(Place::at(402), Content::of("OM"), 8, Bold::Reference, "line.quantita# !line.sconto# line.bflag1=O",
                 End::LineEnd).within(420),
          Column(Place::at(402), Content::of("SM"), 8, Bold::Reference, "line.quantita# !line.sconto# line.bflag1=S",
                 End::LineEnd).within(420),
          Column(Place::at(430), Content::of("Sconto Merce"), 8, Bold::Reference,
                 "line.quantita# line.totrig# line.bflag1=S", End::LineEnd).within(490),
          // A free-goods line prints its amount as a sale does.
          Column(Place::at(430), Content::number("line.totrig", kAmountPattern, Align::Pad, 10), 8, Bold::Reference,
                 "line.quantita# line.totrig# !line.bflag1=S").within(490),
          Column(Place::at(492), Content::of("{line.iva}"), 8, Bold::Reference, "line.quantita# line.totrig#",
                 End::LineEnd).within(510),
          Column(Place::at(492), Content::of("  "), 8, Bold::Reference, "line.quantita# !line.totrig#", End::LineEnd),
      }, std::nullopt, 510},
      std::nullopt,
      {&blocks::closing(), &vatTable},
  };
  return layout;
}

}  // namespace orva::print
