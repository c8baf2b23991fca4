#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/blocks/PageFrame.h"
#include "print/blocks/PictureBlock.h"
#include "print/blocks/TextBlock.h"
#include "print/blocks/VatTable.h"
#include "print/layouts/InvoiceLayouts.h"
#include "print/layouts/SheetParts.h"

namespace orva::print {

namespace layout7 {

// The moves of the quantity, price and amount fields by the characters of
// the figure's integer part: 5 starts at 297, 12 at 295, 123 at 293, 1234
// at 291 (from the column's 295), and so on two units a character.
constexpr FieldShifts kFieldShifts{0, 2, 0, -2, -4, -6, -8, -10, -12, -14, -16};

const TextBlock& title() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(85), {PlacedText(Place::at(300), 15, Style::Plain, "{type.testos:25}").inked(kNavy)}),
      TextRow(RowY::at(100), {PlacedText(Place::at(300), 8, Style::Plain,
                                         "(D.P.R. 472 del 14/08/1996 - D.P.R. del 21/12/1996)").inked(kNavy)}),
      TextRow(RowY::at(110), {PlacedText(Place::at(300), 10, Style::Plain, "UNIPERSONALE").inked(kNavy)}),
  });
  return block;
}

const PageFrame& frame() {
  static const PageFrame block("TERMINAL", 4, pictureSheetHeadBoxes() + QList<FramedBox>{
      {170, 230, 300, 250, 171, 232, "NUMERO CONTRATTO", 5},
      {300, 230, 450, 250, 301, 232, "MODALITA CONSEGNA", 5},
      {450, 230, 510, 250, 451, 232, "PORTO FRANCO", 5},
  } + itemTableBoxes(invoiceItemColumns(), 8, 560, 250) + QList<FramedBox>{
      {2, 562, 30, 612, 3, 564, "COD.IVA", 5},
      {30, 562, 130, 612, 31, 564, "DESCRIZIONE", 5},
      {130, 562, 230, 612, 131, 564, "IMPONIBILE", 5},
      {230, 562, 330, 612, 231, 564, "IMPOSTA", 5},
      {330, 562, 430, 582, 331, 564, "TOTALE IMPONIBILE", 5},
      {430, 562, 510, 582, 431, 564, "TOTALE IVA", 5},
      {330, 582, 510, 612, 331, 584, "NETTO A PAGARE", 5},
      {2, 612, 510, 622, 5, 614,
       "Assolve gli obblighi di cui all'art. 62 comma 1 del decreto legge 24 gennaio 2012 n. 1 convertito,"
       "con modificazioni,dalla legge 24 marzo 2012  n. 27", 8},
      box(2, 622, 510, 647),
  }, kNavy);
  return block;
}

const TextBlock& heading() {
  static const TextBlock block("times new roman", 0, pictureSheetAddressRows() + QList<TextRow>{
      TextRow(RowY::at(237), {
          {Place::at(171), 10, Style::Plain, "{party.contratto}", End::KeepLine, "party.contratto"},
          {Place::at(5), 10, Style::Plain, "{terms.pagamento}"},
          {Place::at(305), 10, Style::Plain, "A CURA DEL MITTENTE"},
      }),
      TextRow(RowY::at(247), {{Place::at(0), 10, Style::Plain, "", End::LineEnd}}),
  });
  return block;
}

}  // namespace layout7

// The invoice (or credit note) of layout "7" on an A4 sheet: the letterhead
// picture with the company's IBAN under it; the title, "UNIPERSONALE" and
// the frame in navy (destination and addressee, document data, payment,
// contract, delivery and carriage terms, the item table, the VAT table and
// totals, the Art. 62 and privacy notices); the invoice's rows in figures
// lined up in eleven-character fields, a reference line in bold with the
// code and name of the delivery site of the note it names, 23 rows to a
// page and never under the item table; the VAT slots 1 to 3 each on its
// own row from Y 570 (an empty slot leaves its row blank), every further
// row with an amount after them, and the totals. A supplier's document has
// no contract number.
const DocumentLayout& layout7SheetLayout() {
  namespace blocks = layout7;
  static const PictureBlock picture("company.logo", QRectF(10, 2, 210, 150));
  static const TextBlock iban("times new roman", 0, {
      TextRow(RowY::at(130), {{Place::at(20), 10, Style::Plain, "IBAN: {company.iban}"}}, "company.iban"),
  });
  static const VatTable vatTable = sheetVatTable(570, 600).keepingSlotRows(3);
  static const DocumentLayout layout{
      QStringLiteral("Fattura"),
      {&picture, &iban, &blocks::title(), &blocks::frame(), &privacyNotice(), &blocks::heading()},
      std::nullopt,
      LineRows{"times new roman", RowY::below(4), 23, {
          Column(Place::at(4), Content::of("{line.articoli}"), 10, Bold::Reference).within(70),
          // A description goes on in lines below; a reference line's
          // with the site of its note after it.
          Column(Place::at(72), Content::of("{line.descrizione}"), 10, Bold::Reference)
              .wrapping(270),
          Column(Place::cursor(), Content::of("   {line.sedbol:n}   {line.dsedsel:45}   "), 10, Bold::Reference,
                 "reference line.sedbol#", End::LineEnd).wrapping(270, 72),
          Column(Place::at(272), Content::of("{line.unitam}"), 10, Bold::Reference, nullptr, End::LineEnd)
              .within(290),
          Column(Place::at(295), Content::field11("line.quantita", kQuantityPattern, layout7::kFieldShifts), 10,
                 Bold::Reference, "line.quantita#"),
          Column(Place::at(348), Content::field11("line.prezzo", kQuantityPattern, layout7::kFieldShifts), 10,
                 Bold::Reference, "line.prezzo#"),
          Column(Place::at(402), Content::discounts(kPercentPattern, Align::Pad, 3), 10, Bold::Reference,
                 "line.sconto#", End::LineEnd).inside(401, 419),
          Column(Place::at(402), Content::of("OM"), 10, Bold::Reference, "!line.sconto# line.bflag1=O", End::LineEnd),
          Column(Place::at(402), Content::of("SM"), 10, Bold::Reference, "!line.sconto# line.bflag1=S", End::LineEnd),
          Column(Place::at(430), Content::of("Sconto Merce"), 10, Bold::Reference, "line.bflag1=S", End::LineEnd),
          Column(Place::at(430), Content::of("OMAGGIO"), 10, Bold::Reference, "line.bflag1=O", End::LineEnd),
          Column(Place::at(430), Content::field11("line.totrig", kQuantityPattern, layout7::kFieldShifts), 10,
                 Bold::Reference, "!line.bflag1=O !line.bflag1=S line.totrig#"),
          Column(Place::at(492), Content::of("{line.iva}"), 10, Bold::Reference, "line.totrig#", End::LineEnd),
          Column(Place::at(492), Content::of("  "), 10, Bold::Reference, "!line.totrig#", End::LineEnd),
      }, std::nullopt, 560},
      std::nullopt,
      {&vatTable, &pictureSheetTotals()},
  };
  return layout;
}

}  // namespace orva::print
