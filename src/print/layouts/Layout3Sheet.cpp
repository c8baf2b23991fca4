#include "print/DocumentLayout.h"
#include "print/blocks/PageFrame.h"
#include "print/blocks/TextBlock.h"
#include "print/blocks/VatTable.h"
#include "print/layouts/InvoiceLayouts.h"
#include "print/layouts/SheetParts.h"

namespace orva::print {

namespace layout3_sheet_blocks {

const TextBlock& title() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(25), {{Place::at(200), 15, Style::Plain, "{type.testos:25}"}}),
      TextRow(RowY::at(40), {{Place::at(200), 8, Style::Plain, "(D.P.R. 472 del 14/08/1996 - D.P.R. del 21/12/1996)"}}),
      TextRow(RowY::at(60), {{Place::at(200), 10, Style::Bold, "Scontrino Nr.   {doc.scontrino}  Del  {doc.datasco}"}},
              "doc.scontrino#"),
  });
  return block;
}

const PageFrame& frame() {
  static const PageFrame block("TERMINAL", 4, QList<FramedBox>{
      {2, 130, 250, 200, 3, 132, "LUOGO DI DESTINAZIONE", 5},
      {250, 130, 510, 200, 251, 132, "CESSIONARIO:DOMICILIO O RESIDENZA", 5},
      {2, 200, 50, 220, 3, 202, "COD.CLIENTE", 5},
      {50, 200, 80, 220, 51, 202, "COD.AG.", 5},
      {80, 200, 200, 220, 81, 202, "PARTITA IVA O CODICE FISCALE CLIENTE", 5},
      {200, 200, 300, 220, 201, 202, "CAUSALE DEL TRASPORTO", 5},
      {300, 200, 400, 220, 301, 202, "DATA", 5},
      {400, 200, 480, 220, 401, 202, "NUMERO", 5},
      {480, 200, 510, 220, 481, 202, "PAGINA", 5},
      {2, 220, 170, 240, 3, 222, "MODALITA DI PAGAMENTO", 5},
      {170, 220, 510, 240, 171, 222, "BANCA D'APPOGGIO", 5},
  } + itemTableBoxes(invoiceItemColumns(), 8, 480, 240) + QList<FramedBox>{
      {2, 482, 30, 542, 3, 484, "COD.IVA", 5},
      {30, 482, 130, 542, 31, 484, "DESCRIZIONE", 5},
      {130, 482, 230, 542, 131, 484, "IMPONIBILE", 5},
      {230, 482, 330, 542, 231, 484, "IMPOSTA", 5},
      {330, 482, 510, 502, 331, 484, "TOTALE IMPONIBILE", 5},
      {330, 502, 510, 522, 331, 504, "TOTALE IVA", 5},
      {330, 522, 510, 542, 331, 524, "NETTO A PAGARE", 5},
      {430, 502, 510, 522, 431, 504, "BOLLI(Es.ART.15)", 5},
      {2, 542, 120, 562, 3, 544, "ASPETTO ESTERIORE DEI BENI", 5},
      {120, 542, 240, 562, 121, 544, "NUMERO COLLI", 5},
      {240, 542, 300, 562, 241, 544, "PESO KG", 5},
      {300, 542, 400, 562, 301, 544, "PORTO", 5},
      {2, 562, 150, 582, 3, 564, "TRASPORTO A CURA DEL", 5},
      {150, 562, 300, 582, 151, 564, "DATA RITIRO-INIZIO TRASPORTO", 5},
      {300, 562, 400, 582, 301, 564, "ORA DEL RITIRO", 5},
      {400, 542, 510, 582, 401, 544, "FIRMA DEL VETTORE O DEL CONDUCENTE", 5},
      {2, 582, 200, 622, 3, 584, "VETTORE CONDUCENTE", 5},
      {200, 582, 400, 622, 201, 584, "ANNOTAZIONI-VARIAZIONI", 5},
      {400, 582, 510, 622, 401, 584, "FIRMA DEL CESSIONARIO", 5},
  });
  return block;
}

const TextBlock& heading() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(142), {
          {Place::at(15), 10, Style::Bold, "{site.desede}", End::KeepLine, "site"},
          {Place::at(15), 10, Style::Bold, "I D E M", End::KeepLine, "!site"},
          PlacedText(Place::at(280), 10, Style::Bold, "{party.dsccliente}", End::LineEnd).fitting(508),
      }),
      TextRow(RowY::below(2), {
          {Place::at(15), 10, Style::Plain, "{site.indirizzo}", End::KeepLine, "site"},
          {Place::at(280), 10, Style::Plain, "{party.indirizzo}", End::LineEnd},
      }),
      TextRow(RowY::below(2), {
          {Place::at(15), 10, Style::Plain, "{site.cap}     {site.citta}", End::KeepLine, "site"},
          {Place::at(280), 10, Style::Plain, "{party.cap}     {party.citta}", End::LineEnd},
      }),
      TextRow(RowY::below(2), {
          {Place::at(15), 10, Style::Plain, "{site.provincia}", End::KeepLine, "site"},
          {Place::at(280), 10, Style::Plain, "{party.provincia}", End::LineEnd},
      }),
      TextRow(RowY::at(207), {
          {Place::at(5), 10, Style::Plain, "{doc.cliente:n}"},
          {Place::at(85), 10, Style::Plain, "{party.piva}"},
          PlacedText(Place::at(220), 10, Style::Plain, "{doc.causa}").fitting(300),
          {Place::at(325), 10, Style::Plain, "{doc.dataor}"},
          {Place::at(425), 10, Style::Plain, "{doc.numero:n}"},
          {Place::at(485), 10, Style::Plain, "{page.npag:n}"},
      }),
      TextRow(RowY::at(227), {{Place::at(5), 10, Style::Plain, "{terms.pagamento}"}}),
      bankCodesRow(227, "company.banca"),
      TextRow(RowY::at(242), {{Place::at(0), 10, Style::Plain, "", End::LineEnd}}),
  });
  return block;
}

const TextBlock& transport() {
  static const TextBlock block("times new roman", 0, sheetTransportRows(548));
  return block;
}

const TextBlock& totals() {
  static const TextBlock block("times new roman", 0, QList<TextRow>{
      TextRow(RowY::at(486), {{Place::at(410), 10, Style::Plain, "{vat.totimp:a}", End::LineEnd}}),
      TextRow(RowY::at(506), {
          {Place::at(380), 10, Style::Plain, "{vat.totiva:a}"},
          {Place::at(475), 10, Style::Plain, "{vat.bolli:a}"},
      }),
      TextRow(RowY::at(526), {{Place::at(410), 10, Style::Bold, "{vat.totale:a}", End::LineEnd}}),
      TextRow(RowY::at(588), {{Place::at(205), 10, Style::Plain, "{doc.note}", End::LineEnd}}, "doc.note"),
  } + sheetCarrierRows("carrier !type.archi=F", 582));
  return block;
}

}  // namespace layout3_sheet_blocks

// The invoice (or credit note) of layout "3" on an A4 sheet, without a
// letterhead: the title of the document type with its legal reference and
// the till receipt it was made from; the frame of destination, addressee,
// codes, payment and bank, the item table down to Y 480, the VAT table and
// totals, the transport, carrier, notes and signature boxes; the bank's
// codes 10, 60, 110 and 150 units after its name; the invoice's rows, 23 to
// a page and never under the item table; every VAT slot with an amount, the
// totals with the stamp duty, the transport data when the type carries
// them, the notes, and the carrier of a customer's invoice that has one.
const DocumentLayout& layout3SheetLayout() {
  namespace blocks = layout3_sheet_blocks;
  static const VatTable vatTable = sheetVatTable(490, 530);
  static const DocumentLayout layout{
      QStringLiteral("Fattura"),
      {&blocks::title(), &blocks::frame(), &blocks::heading()},
      std::nullopt,
      sheetInvoiceRows(480),
      std::nullopt,
      {&blocks::transport(), &blocks::totals(), &vatTable},
  };
  return layout;
}

}  // namespace orva::print
