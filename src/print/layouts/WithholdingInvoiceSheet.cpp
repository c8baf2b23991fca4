#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/blocks/PageFrame.h"
#include "print/blocks/PictureBlock.h"
#include "print/blocks/TextBlock.h"
#include "print/blocks/VatTable.h"
#include "print/layouts/InvoiceLayouts.h"
#include "print/layouts/SheetParts.h"

namespace orva::print {

namespace withholding_invoice_sheet_blocks {

const TextBlock& title() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(85), {PlacedText(Place::at(300), 15, Style::Plain, "{type.testos:25}", End::LineEnd)
                                 .inked(kNavy)}),
      TextRow(RowY::at(100), {PlacedText(Place::at(300), 8, Style::Plain,
                                         "(D.P.R. 472 del 14/08/1996 - D.P.R. del 21/12/1996)", End::LineEnd)
                                  .inked(kNavy)}),
  });
  return block;
}

const PageFrame& frame() {
  static const PageFrame block("TERMINAL", 4, {
      {2, 140, 250, 210, 3, 142, "LUOGO DI DESTINAZIONE", 5},
      {250, 140, 510, 210, 251, 142, "CESSIONARIO:DOMICILIO O RESIDENZA", 5},
      {2, 210, 50, 230, 3, 212, "COD.CLIENTE", 5},
      {50, 210, 80, 230, 51, 212, "COD.AG.", 5},
      {80, 210, 200, 230, 81, 212, "PARTITA IVA O CODICE FISCALE CLIENTE", 5},
      box(200, 210, 300, 230),
      {300, 210, 400, 230, 301, 212, "DATA", 5},
      {400, 210, 480, 230, 401, 212, "NUMERO", 5},
      {480, 210, 510, 230, 481, 212, "PAGINA", 5},
      {2, 230, 170, 250, 3, 232, "MODALITA DI PAGAMENTO", 5},
      {170, 230, 510, 250, 171, 232, "BANCA D'APPOGGIO", 5},
      {2, 250, 420, 260, 74, 252, "D E S C R I Z I O N E ", 8, true},
      {420, 250, 490, 260, 422, 252, "IMPONIBILE", 8},
      {490, 250, 510, 260, 492, 252, "IVA", 8},
      box(2, 260, 420, 560),
      box(420, 260, 490, 560),
      box(490, 260, 510, 560),
      {2, 562, 30, 622, 3, 564, "COD.IVA", 5},
      {30, 562, 130, 622, 31, 564, "DESCRIZIONE", 5},
      {130, 562, 230, 622, 131, 564, "IMPONIBILE", 5},
      {230, 562, 330, 622, 231, 564, "IMPOSTA", 5},
      {330, 562, 510, 577, 331, 564, "TOTALE FATTURA", 5},
      {330, 577, 510, 592, 331, 579, "RITENUTA D'ACC. 23% SU", 5},
      {330, 592, 510, 607, 331, 594, "ENASARCO 6,75%", 5},
      {330, 607, 510, 622, 331, 609, "NETTO A PAGARE", 5},
      box(2, 622, 510, 647),
  }, kNavy);
  return block;
}

const TextBlock& totals() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(564), {{Place::at(430), 10, Style::Plain, "{vat.totale:a}"}}),
      TextRow(RowY::at(579), {
          {Place::at(410), 10, Style::Plain, "{totals.ritbase:a}"},
          {Place::at(460), 10, Style::Plain, "{totals.ritenuta:a}"},
      }),
      TextRow(RowY::at(594), {{Place::at(430), 10, Style::Plain, "{totals.enasarco:a}"}}),
      TextRow(RowY::at(609), {{Place::at(430), 10, Style::Bold, "{totals.netto:a}", End::LineEnd}}),
  });
  return block;
}

}  // namespace withholding_invoice_sheet_blocks

// The agent's invoice on an A4 sheet, from which the withholding tax and
// the ENASARCO contribution are deducted: the letterhead picture, the title
// and the frame in navy (destination and addressee, document data, payment
// and bank, the description, amount and VAT columns, the VAT table, the
// total, withholding, ENASARCO and net boxes, the privacy notice); rows of
// description, amount and VAT code, 23 to a page and never under the
// columns' frame; every VAT slot with an amount; the total, the
// withholding base and tax, the contribution and the net to pay in bold.
const DocumentLayout& withholdingInvoiceLayout() {
  namespace blocks = withholding_invoice_sheet_blocks;
  static const PictureBlock picture("company.logo", QRectF(10, 20, 230, 200));
  static const TextBlock heading("times new roman", 0, pictureSheetAddressRows() + pictureSheetPaymentRows());
  static const VatTable vatTable = sheetVatTable(570, 610);
  static const DocumentLayout layout{
      QStringLiteral("Fattura"),
      {&picture, &blocks::title(), &blocks::frame(), &privacyNotice(), &heading},
      std::nullopt,
      LineRows{"times new roman", RowY::below(4), 23, {
          Column(Place::at(72), Content::of("{line.descrizione}"), 10, Bold::Reference).wrapping(420),
          Column(Place::at(430), Content::of("Sconto Merce"), 10, Bold::Reference, "line.quantita# line.bflag1=S")
              .within(490),
          Column(Place::at(430), Content::of("OMAGGIO"), 10, Bold::Reference, "line.quantita# line.bflag1=O")
              .within(490),
          Column(Place::at(430), Content::number("line.totrig", kAmountPattern, Align::Pad, 10), 10, Bold::Reference,
                 "line.quantita# !line.bflag1=S !line.bflag1=O")
              .within(490),
          Column(Place::at(492), Content::of("{line.iva}"), 10, Bold::Reference, "line.quantita# line.totrig#",
                 End::LineEnd).within(510),
          Column(Place::at(492), Content::of("  "), 10, Bold::Reference, "line.quantita# !line.totrig#",
                 End::LineEnd),
          Column(Place::at(72), Content::of(""), 10, Bold::Reference, "!line.quantita#", End::LineEnd),
      }, std::nullopt, 560},
      std::nullopt,
      {&vatTable, &blocks::totals()},
  };
  return layout;
}

}  // namespace orva::print
