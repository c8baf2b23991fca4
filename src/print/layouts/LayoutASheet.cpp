#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/blocks/PageFrame.h"
#include "print/blocks/PictureBlock.h"
#include "print/blocks/TextBlock.h"
#include "print/blocks/VatTable.h"
#include "print/layouts/DeliveryInvoiceParts.h"
#include "print/layouts/InvoiceLayouts.h"
#include "print/layouts/SheetParts.h"

namespace orva::print {

namespace layout_a_sheet_blocks {

const QList<TableColumn>& columns() {
  static const QList<TableColumn> block{
      {2, 60, 4, " COD.ARTICOLO"}, {60, 250, 64, "DESCRIZIONE ARTICOLO"}, {250, 300, 252, "LOTTO"},
      {300, 320, 302, "U.M."},     {320, 370, 322, "QUANTITA'"},          {370, 420, 372, "PREZZO V."},
      {420, 440, 422, "SC."},      {440, 490, 442, "IMPORTO"},            {490, 510, 492, "IVA"}};
  return block;
}

const PageFrame& frame() {
  static const PageFrame block("TERMINAL", 4, QList<FramedBox>{
      {2, 100, 250, 170, 251, 102, "LUOGO DI DESTINAZIONE", 5},
      {250, 100, 510, 170, 3, 102, "CESSIONARIO:DOMICILIO O RESIDENZA", 5},
  } + deliveryInvoiceStripBoxes() + itemTableBoxes(columns(), 8, 560) + deliveryInvoiceClosingBoxes());
  return block;
}

const TextBlock& letterhead() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(30), {PlacedText(Place::at(95), 12, Style::Plain, "{company.dscutente}").inked(kBlue)}),
      TextRow(RowY::at(40), {PlacedText(Place::at(95), 10, Style::Plain, "{company.indirizzo}").inked(kBlue)}),
      TextRow(RowY::at(50), {PlacedText(Place::at(95), 10, Style::Plain,
                                        "{company.cap} {company.località} {company.pr}")
                                 .inked(kBlue)}),
      TextRow(RowY::at(60), {PlacedText(Place::at(95), 10, Style::Plain,
                                        "P.Iva {company.piva} C.F. {company.codfis}")
                                 .inked(kBlue)}),
      TextRow(RowY::at(70), {PlacedText(Place::at(95), 9, Style::Plain,
                                        "Tel: {company.telefono1} Fax: {company.fax}")
                                 .inked(kBlue)}),
      TextRow(RowY::at(80), {PlacedText(Place::at(95), 9, Style::Plain, "Email: {company.email}").inked(kBlue)}),
      TextRow(RowY::at(88), {PlacedText(Place::at(95), 9, Style::Plain, "{company.sito}").inked(kBlue)}),
  });
  return block;
}

const TextBlock& heading() {
  static const TextBlock block("times new roman", 0, QList<TextRow>{
      TextRow(RowY::at(112), {
          PlacedText(Place::at(15), 9, Style::Bold, "{party.dsccliente}").fitting(248),
          {Place::at(280), 9, Style::Bold, "{site.desede}", End::KeepLine, "site"},
          {Place::at(280), 9, Style::Bold, "I D E M", End::KeepLine, "!site"},
      }),
      TextRow(RowY::at(122), {
          {Place::at(15), 9, Style::Plain, "{party.indirizzo}"},
          {Place::at(280), 9, Style::Plain, "{site.indirizzo}", End::KeepLine, "site"},
      }),
      TextRow(RowY::at(132), {
          {Place::at(15), 9, Style::Plain, "{party.cap}     {party.citta}"},
          {Place::at(280), 9, Style::Plain, "{site.cap}     {site.citta}", End::KeepLine, "site"},
      }),
      TextRow(RowY::at(142), {
          {Place::at(15), 9, Style::Plain, "{party.provincia}"},
          {Place::at(280), 9, Style::Plain, "{site.provincia}", End::KeepLine, "site"},
      }),
  } + deliveryInvoiceDataRows(9, Style::Bold));
  return block;
}

}  // namespace layout_a_sheet_blocks

// The invoice (or credit note) of layout "A" on an A4 sheet: the company's
// logo at the top left, the title, the frame (addressee left and
// destination right, document data, payment and bank, the nine columns of
// the item table with the lot, the VAT table and totals with the stamp
// duty, the notices); the letterhead in blue from the company's record; the
// rows with their lot, a quantity with a fraction with its decimals, 23 to
// a page and never under the item table; the batch summary of the
// invoice's note, every VAT slot with an amount and the totals. A last page
// whose rows reach the summary puts it, with the totals, on a page of its
// own.
const DocumentLayout& layoutASheetLayout() {
  namespace blocks = layout_a_sheet_blocks;
  static const PictureBlock logo("doc.logo", QRectF(0, 0, 100, 100));
  static const TextBlock title("times new roman", 0, {
      TextRow(RowY::at(45), {{Place::at(300), 15, Style::Plain, "{type.testos:25}", End::LineEnd}}),
  });
  static const VatTable vatTable = sheetVatTable(570, 610);
  static const DocumentLayout layout = [] {
    DocumentLayout l{
        QStringLiteral("Fattura"),
        {&logo, &title, &blocks::frame(), &deliveryInvoiceNotices(), &blocks::letterhead(), &blocks::heading()},
        std::nullopt,
        // The discount and the amount in their own columns, from 420 and 440.
        deliveryInvoiceRows({60, 250, 252, 302, 320,
                             Content::number("line.quantita", "###,##0.###", Align::Pad, 7).wholeIn("###,##0"), 322,
                             370, 375, 420, 422, 440, 442, 490}),
        std::nullopt,
        {&deliveryInvoiceTotals(), &vatTable},
    };
    l.closingReaches = {{kBatchSummaryY, "doc.note"}};
    return l;
  }();
  return layout;
}

}  // namespace orva::print
