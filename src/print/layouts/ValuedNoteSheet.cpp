#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/blocks/VatTable.h"
#include "print/layouts/NoteLayouts.h"
#include "print/layouts/NoteSheetParts.h"

namespace orva::print {

// The delivery note on an A4 sheet with prices: the title of the note's
// document type, the frame with the eight columns of a valued row, the VAT
// table and the totals boxes; rows of code, description, unit, quantity,
// price, discount, amount (or the free-goods and goods-discount words) and
// VAT code, 23 to a page, a reference line in bold; the Art. 62 notice; the
// transport data, every VAT slot, the totals and the carrier at the foot.
const DocumentLayout& valuedNoteSheetLayout() {
  static const TextBlock titles("times new roman", 0, {
      TextRow(RowY::at(45), {{Place::at(300), 15, Style::Plain, "{type.testos:25}", End::LineEnd}}),
      TextRow(RowY::at(60), {{Place::at(300), 8, Style::Plain, "(D.P.R. 472 del 14/08/1996 - D.P.R. del 21/12/1996)",
                              End::LineEnd}}),
  });
  static const PageFrame frame("TERMINAL", 4, noteSheetHeadBoxes() + QList<FramedBox>{
      {2, 210, 70, 220, 4, 212, " COD.ARTICOLO", 8, true},
      {70, 210, 270, 220, 74, 212, "DESCRIZIONE ARTICOLO", 8},
      {270, 210, 290, 220, 272, 212, "U.M.", 8},
      {290, 210, 340, 220, 292, 212, "QUANTITA'", 8},
      {340, 210, 400, 220, 342, 212, "PREZZO V.", 8},
      {400, 210, 420, 220, 402, 212, "SC.", 8},
      {420, 210, 490, 220, 422, 212, "IMPORTO", 8},
      {490, 210, 510, 220, 492, 212, "IVA", 8},
      {2, 220, 70, 510, 0, 0, nullptr, 5},
      {70, 220, 270, 510, 0, 0, nullptr, 5},
      {270, 220, 290, 510, 0, 0, nullptr, 5},
      {290, 220, 340, 510, 0, 0, nullptr, 5},
      {340, 220, 400, 510, 0, 0, nullptr, 5},
      {400, 220, 420, 510, 0, 0, nullptr, 5},
      {420, 220, 490, 510, 0, 0, nullptr, 5},
      {490, 220, 510, 510, 0, 0, nullptr, 5},
      {2, 512, 30, 572, 3, 514, "COD.IVA", 5},
      {30, 512, 130, 572, 31, 514, "DESCRIZIONE", 5},
      {130, 512, 230, 572, 131, 514, "IMPONIBILE", 5},
      {230, 512, 330, 572, 231, 514, "IMPOSTA", 5},
      {330, 512, 510, 532, 331, 514, "TOTALE IMPONIBILE", 5},
      {330, 532, 510, 552, 331, 534, "TOTALE IVA", 5},
      {330, 552, 510, 572, 431, 534, "BOLLI(Es.ART.15)", 5},
      {430, 532, 510, 552, 331, 554, "NETTO A PAGARE", 5},
  } + noteSheetFootBoxes());
  static const TextBlock letterhead = noteSheetLetterhead(20);
  static const TextBlock transport("times new roman", 0, {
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
  static const VatTable vatTable(520, 10, 562, 10, {
      {VatColumn::Field::Code, 5},
      {VatColumn::Field::Taxable, 141},
      {VatColumn::Field::Tax, 241},
  });
  static const TextBlock totals("times new roman", 0, {
      TextRow(RowY::at(516), {{Place::at(410), 10, Style::Plain, "{vat.totimp:a}", End::LineEnd}}),
      TextRow(RowY::at(536), {{Place::at(380), 10, Style::Plain, "{vat.totiva:a}"}}),
      TextRow(RowY::at(556), {{Place::at(410), 10, Style::Bold, "{vat.totale:a}", End::LineEnd}}),
  });
  static const TextBlock carrier = noteSheetCarrier(Style::Plain);
  static const DocumentLayout layout{
      QStringLiteral("DDT"),
      {&titles, &frame, &letterhead, &noteSheetEmail(), &noteSheetAddressees(), &noteSheetSiteSecondName(),
       &noteSheetDataRows()},
      std::nullopt,
      LineRows{"times new roman", RowY::below(4), 23, {
          Column(Place::at(4), Content::of("{line.articoli}"), 8, Bold::Reference),
          Column(Place::at(72), Content::of("{line.descrizione}"), 8, Bold::Keep),
          Column(Place::at(272), Content::of("{line.unitam}"), 8, Bold::Keep, nullptr, End::LineEnd),
          Column(Place::at(300), Content::number("line.quantita", kAmountPattern, Align::Pad, 7), 8, Bold::Keep,
                 "line.quantita#"),
          Column(Place::at(348), Content::number("line.prezzo", kQuantityPattern), 8, Bold::Keep,
                 "line.quantita# line.prezzo#"),
          Column(Place::at(402), Content::discounts(kAmountPattern), 8, Bold::Keep, "line.quantita# discount"),
          Column(Place::at(402), Content::of("0"), 8, Bold::Keep, "line.quantita# !discount", End::LineEnd),
          Column(Place::at(430), Content::number("line.totrig", kAmountPattern, Align::Pad, 10), 8, Bold::Keep,
                 "line.quantita# !line.bflag1=S !line.bflag1=O"),
          Column(Place::at(430), Content::of("Sconto Merce"), 8, Bold::Keep, "line.quantita# line.bflag1=S",
                 End::LineEnd),
          Column(Place::at(430), Content::of("OMAGGIO"), 8, Bold::Keep, "line.quantita# line.bflag1=O", End::LineEnd),
          Column(Place::at(492), Content::of("{line.iva}"), 8, Bold::Keep, "line.quantita# line.totrig#",
                 End::LineEnd),
          Column(Place::at(492), Content::of("  "), 8, Bold::Keep, "line.quantita# !line.totrig#", End::LineEnd),
      }},
      LegalNotice{art62Lines(), 75, 8, 23},
      {&transport, &vatTable, &totals, &carrier},
  };
  return layout;
}

}  // namespace orva::print
