#include "print/DocumentLayout.h"
#include "print/blocks/PageFrame.h"
#include "print/blocks/TextBlock.h"
#include "print/blocks/VatTable.h"
#include "print/layouts/InvoiceLayouts.h"
#include "print/layouts/SheetParts.h"

namespace orva::print {

namespace invoice_reprint_sheet_blocks {

const TextBlock& letterhead() {
  static const TextBlock block("times new roman", 20, {
      TextRow(RowY::step(2), {{Place::at(15), 20, Style::Bold, "{company.dscutente}"}}),
      TextRow(RowY::step(20), {{Place::at(15), 10, Style::Plain, "{company.indirizzo}", End::LineEnd}}),
      TextRow(RowY::below(2), {
          {Place::at(15), 10, Style::Plain, "{company.cap}     {company.località}  {company.pr}"},
          {Place::at(245), 10, Style::Plain, " ", End::LineEnd, nullptr, 2},
      }),
      TextRow(RowY::below(2), {{Place::at(15), 10, Style::Plain,
                                "Tel.  {company.telefono1:15}  Fax  {company.fax:15}", End::LineEnd}}),
      TextRow(RowY::below(2), {{Place::at(15), 10, Style::Plain, "P.Iva :     {company.piva}", End::LineEnd}}),
  });
  return block;
}

const TextBlock& addressees() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(112), {
          PlacedText(Place::at(15), 10, Style::Bold, "{site.desede}", End::KeepLine, "site").fitting(248),
          {Place::at(15), 10, Style::Bold, "I D E M", End::KeepLine, "!site"},
          PlacedText(Place::at(260), 10, Style::Bold, "{party.dsccliente}", End::LineEnd).fitting(508),
      }),
      TextRow(RowY::below(2), {
          {Place::at(15), 10, Style::Plain, "{site.indirizzo}", End::KeepLine, "site"},
          {Place::at(260), 10, Style::Plain, "{party.indirizzo}", End::LineEnd},
      }),
      TextRow(RowY::below(2), {
          {Place::at(15), 10, Style::Plain, "{site.cap}     {site.citta}", End::KeepLine, "site"},
          {Place::at(260), 10, Style::Plain, "{party.cap}     {party.citta}", End::LineEnd},
      }),
      TextRow(RowY::below(2), {
          {Place::at(15), 10, Style::Plain, "{site.provincia}", End::KeepLine, "site"},
          {Place::at(260), 10, Style::Plain, "{party.provincia}", End::LineEnd},
      }),
  });
  return block;
}

const TextBlock& dataRows() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(177), {
          {Place::at(5), 10, Style::Plain, "{doc.cliente:n}"},
          {Place::at(85), 10, Style::Plain, "{party.piva}"},
          {Place::at(220), 10, Style::Plain, "{doc.causa}", End::LineEnd},
          {Place::at(325), 10, Style::Plain, "{doc.dataor}"},
          {Place::at(425), 10, Style::Plain, "{doc.numero:n}", End::KeepLine, "doc.codtipdoc=I1"},
          {Place::at(425), 10, Style::Plain, "{doc.codtipdoc}/{doc.numero}", End::KeepLine, "!doc.codtipdoc=I1"},
          {Place::at(485), 10, Style::Plain, "{page.npag:n}", End::LineEnd},
      }),
      TextRow(RowY::at(197), {{Place::at(5), 10, Style::Plain, "{terms.pagamento}", End::LineEnd}}),
      bankCodesRow(197, nullptr),
      TextRow(RowY::at(212), {{Place::at(0), 10, Style::Plain, "", End::LineEnd}}),
  });
  return block;
}

const TextBlock& transport() {
  static const TextBlock block("times new roman", 0, sheetTransportRows(578));
  return block;
}

const TextBlock& totals() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(516), {{Place::at(410), 10, Style::Plain, "{vat.totimp:a}", End::LineEnd}}),
      TextRow(RowY::at(536), {
          {Place::at(380), 10, Style::Plain, "{vat.totiva:a}"},
          {Place::at(475), 10, Style::Plain, "{vat.bolli:a}"},
      }),
      TextRow(RowY::at(556), {{Place::at(410), 10, Style::Bold, "{vat.totale:a}", End::LineEnd}}),
      TextRow(RowY::at(618), {{Place::at(205), 10, Style::Plain, "{doc.note}", End::LineEnd}}, "doc.note"),
  });
  return block;
}

}  // namespace invoice_reprint_sheet_blocks

// The reprinted invoice (or credit note) on an A4 sheet: the title of the
// document type with its legal reference; the frame of destination,
// addressee, codes, payment and bank, the item table, the VAT table and
// totals, the transport, carrier, notes and signature boxes; the company's
// letterhead; the payment terms and the company's bank with its codes
// "Abi:", "Cab:", "Cin:" and "C/C:" after its name; rows of code,
// description, unit, quantity, price, discounts, amount and VAT code, 23 to
// a page and never under the item table; every
// VAT slot with an amount, the totals, the transport data when the type
// carries them, and the notes. The carrier's box stays for the hand.
const DocumentLayout& invoiceReprintSheetLayout() {
  namespace blocks = invoice_reprint_sheet_blocks;
  static const PageFrame frame("TERMINAL", 4, sheetHeadBoxes(200, "PARTITA IVA O CODICE FISCALE CLIENTE") +
                                                   itemTableBoxes(invoiceItemColumns(), 8, 510) +
                                                   sheetVatBoxes() + sheetFootBoxes());
  static const VatTable vatTable = sheetVatTable(520, 562);
  static const DocumentLayout layout{
      QStringLiteral("Fattura"),
      {&documentTypeTitles(), &frame, &blocks::letterhead(), &blocks::addressees(), &blocks::dataRows()},
      std::nullopt,
      sheetInvoiceRows(510),
      std::nullopt,
      {&blocks::transport(), &blocks::totals(), &vatTable},
  };
  return layout;
}

}  // namespace orva::print
