#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/blocks/PageFrame.h"
#include "print/blocks/PictureBlock.h"
#include "print/blocks/TextBlock.h"
#include "print/blocks/VatTable.h"
#include "print/layouts/InvoiceLayouts.h"
#include "print/layouts/SheetParts.h"

namespace orva::print {

namespace layout46 {

// The moves of the quantity, price and amount fields by the characters of
// the figure's integer part: 7 starts at 297, 25 at 295, 250 at 293, 2500
// at 291 (from the column's 295); a longer figure keeps the move of four
// characters, so its field starts where the one of 2500 does.
constexpr FieldShifts kFieldShifts{0, 2, 0, -2, -4, -4, -4, -4, -4, -4, -4};

// The invoice (or credit note) of the layouts "4" and "6" on an A4 sheet,
// the two told apart by their pictures: the letterhead picture in
// `letterhead`, and in layout "4" the pale logo under the rows, drawn first
// so that the frame and the texts stand over it. The title in navy, the
// frame in navy (destination and addressee, document data, payment and
// bank, the item table, the VAT table and totals, the privacy notice); the
// invoice's rows in figures lined up in eleven-character fields, a
// reference line in bold, 23 rows to a page and never under the item
// table; every VAT slot with an amount and the totals.
DocumentLayout sheetLayout(const QRectF& letterhead, bool paleLogo) {
  static const PictureBlock paleLogoPicture("company.sfondo", QRectF(25, 320, 530, 400));
  const auto* picture = new PictureBlock("company.logo", letterhead);
  static const TextBlock title("times new roman", 0, {
      TextRow(RowY::at(85), {PlacedText(Place::at(300), 15, Style::Plain, "{type.testos:25}").inked(kNavy)}),
      TextRow(RowY::at(100), {PlacedText(Place::at(300), 8, Style::Plain,
                                         "(D.P.R. 472 del 14/08/1996 - D.P.R. del 21/12/1996)").inked(kNavy)}),
  });
  static const PageFrame frame("TERMINAL", 4, pictureSheetHeadBoxes() + QList<FramedBox>{
      {170, 230, 510, 250, 171, 232, "BANCA D'APPOGGIO", 5},
  } + itemTableBoxes(invoiceItemColumns(), 8, 560, 250) + vatColumnBoxes(562, 622) + QList<FramedBox>{
      {330, 562, 430, 582, 331, 564, "TOTALE IMPONIBILE", 5},
      {430, 562, 510, 582, 431, 564, "TOTALE IVA", 5},
      {330, 582, 510, 622, 331, 584, "NETTO A PAGARE", 5},
      box(2, 622, 510, 647),
  }, kNavy);
  static const TextBlock heading("times new roman", 0, pictureSheetAddressRows() + pictureSheetPaymentRows());
  static const VatTable vatTable = sheetVatTable(570, 610);
  QList<const PageBlock*> header{picture};
  if (paleLogo) header << &paleLogoPicture;
  header << &title << &frame << &privacyNotice() << &heading;
  return DocumentLayout{
      QStringLiteral("Fattura"),
      header,
      std::nullopt,
      LineRows{"times new roman", RowY::below(4), 23, {
          Column(Place::at(4), Content::of("{line.articoli}"), 10, Bold::Reference).within(70),
          Column(Place::at(72), Content::of("{line.descrizione}"), 10, Bold::Reference).wrapping(270),
          Column(Place::at(272), Content::of("{line.unitam}"), 10, Bold::Reference).within(290),
          Column(Place::at(295), Content::field11("line.quantita", kQuantityPattern, kFieldShifts), 10,
                 Bold::Reference, "line.quantita#"),
          Column(Place::at(348), Content::field11("line.prezzo", kQuantityPattern, kFieldShifts), 10,
                 Bold::Reference, "line.prezzo#"),
          Column(Place::at(402), Content::discounts(kPercentPattern, Align::Pad, 3), 10, Bold::Reference,
                 "line.sconto#").inside(401, 419),
          Column(Place::at(402), Content::of("OM"), 10, Bold::Reference, "!line.sconto# line.bflag1=O"),
          Column(Place::at(402), Content::of("SM"), 10, Bold::Reference, "!line.sconto# line.bflag1=S"),
          Column(Place::at(430), Content::of("Sconto Merce"), 10, Bold::Reference, "line.bflag1=S"),
          Column(Place::at(430), Content::of("OMAGGIO"), 10, Bold::Reference, "line.bflag1=O"),
          Column(Place::at(430), Content::field11("line.totrig", kQuantityPattern, kFieldShifts), 10,
                 Bold::Reference, "!line.bflag1=O !line.bflag1=S line.totrig#"),
          Column(Place::at(492), Content::of("{line.iva}"), 10, Bold::Reference, "line.totrig#", End::LineEnd),
          Column(Place::at(492), Content::of("  "), 10, Bold::Reference, "!line.totrig#", End::LineEnd),
      }, std::nullopt, 560},
      std::nullopt,
      {&vatTable, &pictureSheetTotals()},
  };
}

}  // namespace layout46

const DocumentLayout& layout4SheetLayout() {
  static const DocumentLayout layout = layout46::sheetLayout(QRectF(10, 2, 220, 170), true);
  return layout;
}

const DocumentLayout& layout6SheetLayout() {
  static const DocumentLayout layout = layout46::sheetLayout(QRectF(10, 2, 230, 170), false);
  return layout;
}

}  // namespace orva::print
