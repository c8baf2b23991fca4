/*
 * Assembles a priced delivery note from a drawn frame, texts set over it at fixed heights, and
 * item rows. The frame and the texts are separate blocks that agree through their coordinates
 * alone, so a column moved in one has to be moved in the other. Head, letterhead and carrier
 * pieces come from shared note-sheet builders. Conditions on the item columns decide which of
 * several texts fills a cell.
 */
#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/blocks/VatTable.h"
#include "print/layouts/NoteLayouts.h"
#include "print/layouts/NoteSheetParts.h"

namespace orva::print {

namespace valued_note_sheet_blocks {

const PageFrame& frame() {
  // Joins four lists of boxes into one frame. An item entry has its left edge, right edge, caption
  // place and caption; the right edges, from 70 to 510, are the limits that the row columns in
  // valuedNoteSheetLayout must stay within.
  static const PageFrame block("TERMINAL", 4, noteSheetHeadBoxes() +
                                                   itemTableBoxes({{2, 70, 4, " COD.ARTICOLO"},
                                                                   {70, 270, 74, "DESCRIZIONE ARTICOLO"},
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

const TextBlock& transport() {
  // Two lines of values, at 578 and 598, below the last totals line at 556. Their captions are not
  // in this block, so the places must follow the boxes of the frame.
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(578), {
          {Place::at(10), 10, Style::Plain, "{doc.aspetto}", End::LineEnd},
          {Place::at(150), 10, Style::Plain, "{doc.colli}", End::LineEnd},
          {Place::at(260), 10, Style::Plain, "{doc.peso}", End::LineEnd},
          {Place::at(320), 10, Style::Plain, "{doc.porto}", End::LineEnd},
      }),
      TextRow(RowY::at(598), {
          {Place::at(30), 10, Style::Plain, "{doc.acura}", End::LineEnd},
          {Place::at(200), 10, Style::Plain, "{doc.dataus}", End::LineEnd},
      }),
  });
  return block;
}

const VatTable& vatTable() {
  // The last column ends at 330, which keeps the table clear of the totals, whose leftmost text
  // starts at 380.
  static const VatTable block(520, 10, 562, 10, {
      {VatColumn::Field::Code, 5, 30},
      {VatColumn::Field::Taxable, 141, 230},
      {VatColumn::Field::Tax, 241, 330},
  });
  return block;
}

const TextBlock& totals() {
  // Taxable amount, tax and total stand 20 apart from 516 down. All three read `vat` fields, not
  // `doc` ones.
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(516), {{Place::at(410), 10, Style::Plain, "{vat.totimp:a}", End::LineEnd}}),
      TextRow(RowY::at(536), {{Place::at(380), 10, Style::Plain, "{vat.totiva:a}"}}),
      TextRow(RowY::at(556), {{Place::at(410), 10, Style::Bold, "{vat.totale:a}", End::LineEnd}}),
  });
  return block;
}

}  // namespace valued_note_sheet_blocks

// The delivery note on an A4 sheet with prices: the title of the note's
// document type, the frame with the eight columns of a valued row, the VAT
// table and the totals boxes; rows of code, description, unit, quantity,
// price, discount, amount (or the free-goods and goods-discount words) and
// VAT code, 23 to a page, a reference line in bold; the Art. 62 notice; the
// transport data, every VAT slot, the totals and the carrier at the foot.
const DocumentLayout& valuedNoteSheetLayout() {
  namespace blocks = valued_note_sheet_blocks;
  // This block and the carrier are made by functions that take a setting, so they are kept here as
  // statics for the layout to point to.
  static const TextBlock letterhead = noteSheetLetterhead(20);
  static const TextBlock carrier = noteSheetCarrier(Style::Plain);
  // Space-separated conditions must all hold, and `#` asks for a value other than 0. For a
  // quantity of 2, the amount cell shows `Sconto Merce` when `bflag1` is S, `OMAGGIO` when it is O
  // and the amount otherwise; these exclude each other, as do the two discount and the two VAT
  // columns, so changing one condition means changing its counterpart. With quantity 0, just code,
  // description and unit print. The code column sets the weight for a reference row and the others
  // keep it, so it must come first.
  static const DocumentLayout layout{
      QStringLiteral("DDT"),
      {&documentTypeTitles(), &blocks::frame(), &letterhead, &noteSheetEmail(), &noteSheetAddressees(),
       &noteSheetSiteSecondName(), &noteSheetDataRows()},
      std::nullopt,
      LineRows{"times new roman", RowY::below(4), 23, {
          // Each text inside its column of the item table; a description
          // wraps within its column.
          Column(Place::at(4), Content::of("{line.articoli}"), 8, Bold::Reference).within(70),
          Column(Place::at(72), Content::of("{line.descrizione}"), 8, Bold::Keep).wrapping(270),
          Column(Place::at(272), Content::of("{line.unitam}"), 8, Bold::Keep, nullptr, End::LineEnd).within(290),
          Column(Place::at(300), Content::number("line.quantita", kAmountPattern, Align::Pad, 7), 8, Bold::Keep,
                 "line.quantita#").within(340),
          Column(Place::at(348), Content::number("line.prezzo", kQuantityPattern), 8, Bold::Keep,
                 "line.quantita# line.prezzo#").within(400),
          Column(Place::at(402), Content::discounts(kAmountPattern), 8, Bold::Keep, "line.quantita# discount")
              .inside(401, 419),
          Column(Place::at(402), Content::of("0"), 8, Bold::Keep, "line.quantita# !discount", End::LineEnd),
          Column(Place::at(430), Content::number("line.totrig", kAmountPattern, Align::Pad, 10), 8, Bold::Keep,
                 "line.quantita# !line.bflag1=S !line.bflag1=O").within(490),
          Column(Place::at(430), Content::of("Sconto Merce"), 8, Bold::Keep, "line.quantita# line.bflag1=S",
                 End::LineEnd).within(490),
          Column(Place::at(430), Content::of("OMAGGIO"), 8, Bold::Keep, "line.quantita# line.bflag1=O", End::LineEnd)
              .within(490),
          Column(Place::at(492), Content::of("{line.iva}"), 8, Bold::Keep, "line.quantita# line.totrig#",
                 End::LineEnd).within(510),
          Column(Place::at(492), Content::of("  "), 8, Bold::Keep, "line.quantita# !line.totrig#", End::LineEnd),
      }},
      LegalNotice{art62Lines(), 75, 8, 23, 270},
      {&blocks::transport(), &blocks::vatTable(), &blocks::totals(), &carrier},
  };
  return layout;
}

}  // namespace orva::print
