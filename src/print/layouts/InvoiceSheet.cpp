#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/blocks/PageFrame.h"
#include "print/blocks/TextBlock.h"
#include "print/blocks/VatTable.h"
#include "print/layouts/InvoiceLayouts.h"

namespace orva::print {

// The invoice (or credit note) on an A4 sheet, as printed and as written to
// its PDF file: the title of the document type with its legal reference
// and the till receipt it was made from; the frame of destination,
// addressee, codes, payment and bank, the item table, the VAT table and
// totals, the transport, carrier, notes and signature boxes; the company's
// letterhead; rows of code, description, lot (and the delivery site of a
// note's reference line), unit, quantity, price, discount, amount and VAT
// code, 23 to a page; the Art. 62 notice; the transport data (when the
// type carries them), every VAT slot, the totals, the notes and the carrier.
const DocumentLayout& invoiceSheetLayout() {
  static const TextBlock titles("times new roman", 0, {
      TextRow(RowY::at(45), {{Place::at(300), 15, Style::Plain, "{type.testos:25}", End::LineEnd}}),
      TextRow(RowY::at(60), {{Place::at(300), 8, Style::Plain, "(D.P.R. 472 del 14/08/1996 - D.P.R. del 21/12/1996)",
                              End::LineEnd}}),
      TextRow(RowY::at(80), {{Place::at(300), 10, Style::Bold, "Scontrino Nr.   {doc.scontrino}  Del  {doc.datasco}"}},
              "doc.scontrino#"),
  });
  static const PageFrame frame("TERMINAL", 4, {
      {2, 100, 250, 170, 3, 102, "LUOGO DI DESTINAZIONE", 5},
      {250, 100, 510, 170, 251, 102, "CESSIONARIO:DOMICILIO O RESIDENZA", 5},
      {2, 170, 50, 190, 3, 172, "COD.CLIENTE", 5},
      {50, 170, 80, 190, 51, 172, "COD.AG.", 5},
      {80, 170, 230, 190, 81, 172, "PARTITA IVA E CODICE FISCALE CLIENTE", 5},
      {230, 170, 300, 190, 231, 172, "CAUSALE DEL TRASPORTO", 5},
      {300, 170, 400, 190, 301, 172, "DATA", 5},
      {400, 170, 480, 190, 401, 172, "NUMERO", 5},
      {480, 170, 510, 190, 481, 172, "PAGINA", 5},
      {2, 190, 170, 210, 3, 192, "MODALITA DI PAGAMENTO", 5},
      {170, 190, 510, 210, 171, 192, "BANCA D'APPOGGIO", 5},
      {2, 210, 70, 220, 4, 212, " COD.ARTICOLO", 8, true},
      {70, 210, 220, 220, 74, 212, "DESCRIZIONE ARTICOLO", 8},
      {220, 210, 270, 220, 222, 212, "LOTTO", 8},
      {270, 210, 290, 220, 272, 212, "U.M.", 8},
      {290, 210, 340, 220, 292, 212, "QUANTITA'", 8},
      {340, 210, 400, 220, 342, 212, "PREZZO V.", 8},
      {400, 210, 420, 220, 402, 212, "SC.", 8},
      {420, 210, 490, 220, 422, 212, "IMPORTO", 8},
      {490, 210, 510, 220, 492, 212, "IVA", 8},
      {2, 220, 70, 510, 0, 0, nullptr, 5},
      {70, 220, 220, 510, 0, 0, nullptr, 5},
      {220, 220, 270, 510, 0, 0, nullptr, 5},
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
      {2, 572, 120, 592, 3, 574, "ASPETTO ESTERIORE DEI BENI", 5},
      {120, 572, 240, 592, 121, 574, "NUMERO COLLI", 5},
      {240, 572, 300, 592, 241, 574, "PESO KG", 5},
      {300, 572, 400, 592, 301, 574, "PORTO", 5},
      {2, 592, 150, 612, 3, 594, "TRASPORTO A CURA DEL", 5},
      {150, 592, 300, 612, 151, 594, "DATA RITIRO-INIZIO TRASPORTO", 5},
      {300, 592, 400, 612, 301, 594, "ORA DEL RITIRO", 5},
      {400, 572, 510, 612, 401, 574, "FIRMA DEL VETTORE O DEL CONDUCENTE", 5},
      {2, 612, 200, 652, 3, 614, "VETTORE CONDUCENTE", 5},
      {200, 612, 400, 652, 201, 614, "ANNOTAZIONI-VARIAZIONI", 5},
      {400, 612, 510, 652, 401, 614, "FIRMA DEL CESSIONARIO", 5},
  });
  static const TextBlock letterhead("times new roman", 10, {
      TextRow(RowY::at(12), {{Place::at(15), 20, Style::Bold, "{company.dscutente}"}}),
      TextRow(RowY::step(20), {{Place::at(15), 15, Style::Bold, "{company.attività}", End::LineEnd}},
              "company.attività"),
      TextRow(RowY::step(15), {{Place::at(15), 10, Style::Plain, "{company.indirizzo}", End::LineEnd}}),
      TextRow(RowY::step(10), {{Place::at(15), 10, Style::Plain, "{company.cap}     {company.località}  {company.pr}"}}),
      TextRow(RowY::step(10), {{Place::at(15), 10, Style::Plain,
                                "Tel.  {company.telefono1:15}  Fax  {company.fax:15}", End::LineEnd}}),
      TextRow(RowY::step(10), {{Place::at(15), 10, Style::Plain, "P.Iva :  {company.piva}  C.F.  {company.codfis}",
                                End::LineEnd}}),
      TextRow(RowY::step(10), {{Place::at(15), 10, Style::Plain, "{company.email}  {company.sito}", End::LineEnd}}),
  });
  static const TextBlock addressees("times new roman", 0, {
      TextRow(RowY::at(112), {
          {Place::at(15), 10, Style::Bold, "{site.desede}", End::KeepLine, "site"},
          {Place::at(15), 10, Style::Bold, "I D E M", End::KeepLine, "!site"},
          {Place::at(260), 10, Style::Bold, "{party.dsccliente}"},
      }),
      TextRow(RowY::at(122), {
          {Place::at(260), 8, Style::Bold, "{party.descli2}"},
          {Place::at(15), 8, Style::Bold, "{site.desede2}", End::KeepLine, "site.desede2"},
      }, "party.descli2"),
      TextRow(RowY::next(10), {
          {Place::at(15), 10, Style::Plain, "{site.indirizzo}", End::KeepLine, "site"},
          {Place::at(260), 10, Style::Plain, "{party.indirizzo}"},
      }),
      TextRow(RowY::next(10), {
          {Place::at(15), 10, Style::Plain, "{site.cap}     {site.citta}", End::KeepLine, "site"},
          {Place::at(260), 10, Style::Plain, "{party.cap}     {party.citta}"},
      }),
      TextRow(RowY::next(10), {
          {Place::at(15), 10, Style::Plain, "{site.provincia}", End::KeepLine, "site"},
          {Place::at(260), 10, Style::Plain, "{party.provincia}"},
      }),
  });
  static const TextBlock dataRows("times new roman", 0, {
      TextRow(RowY::at(177), {
          {Place::at(5), 10, Style::Plain, "{doc.cliente:n}"},
          {Place::at(85), 10, Style::Plain, "{party.piva}  {party.codfis}", End::LineEnd},
          {Place::at(235), 10, Style::Plain, "{doc.causa}", End::LineEnd},
          {Place::at(325), 10, Style::Plain, "{doc.dataor}"},
          {Place::at(425), 10, Style::Plain, "{doc.numero:n}", End::KeepLine, "doc.codtipdoc=I1"},
          {Place::at(425), 10, Style::Plain, "{doc.codtipdoc}/{doc.numero}", End::KeepLine, "!doc.codtipdoc=I1"},
          {Place::at(485), 10, Style::Plain, "{page.npag:n}", End::LineEnd},
      }),
      TextRow(RowY::at(197), {
          {Place::at(5), 10, Style::Plain, "{terms.pagamento}", End::LineEnd},
          {Place::at(175), 10, Style::Plain, "{company.banca}"},
          {Place::after(10), 10, Style::Plain, "Iban: {company.iban}"},
      }),
      TextRow(RowY::at(212), {{Place::at(0), 10, Style::Plain, "", End::LineEnd}}),
  });
  static const TextBlock transport("times new roman", 0, {
      TextRow(RowY::at(578), {
          {Place::at(10), 10, Style::Plain, "{doc.aspetto}", End::LineEnd},
          {Place::at(150), 10, Style::Plain, "{doc.colli}", End::LineEnd},
          {Place::at(260), 10, Style::Plain, "{doc.peso}", End::LineEnd},
          {Place::at(320), 10, Style::Plain, "{doc.porto}", End::LineEnd},
      }, "type.stafi=SI"),
      TextRow(RowY::at(598), {
          {Place::at(30), 10, Style::Plain, "{doc.acura}", End::LineEnd},
          {Place::at(200), 10, Style::Plain, "{doc.dataus}", End::LineEnd},
      }, "type.stafi=SI"),
  });
  static const VatTable vatTable(520, 10, 562, 10, {
      {VatColumn::Field::Code, 5},
      {VatColumn::Field::Description, 35},
      {VatColumn::Field::Taxable, 141},
      {VatColumn::Field::Tax, 241},
  });
  static const TextBlock totals("times new roman", 0, {
      TextRow(RowY::at(516), {{Place::at(410), 10, Style::Plain, "{vat.totimp:a}", End::LineEnd}}),
      TextRow(RowY::at(536), {
          {Place::at(380), 10, Style::Plain, "{vat.totiva:a}"},
          {Place::at(475), 10, Style::Plain, "{vat.bolli:a}"},
      }),
      TextRow(RowY::at(556), {{Place::at(410), 10, Style::Bold, "{vat.totale:a}", End::LineEnd}}),
      TextRow(RowY::at(618), {{Place::at(205), 10, Style::Plain, "{doc.note}", End::LineEnd}}, "doc.note"),
      TextRow(RowY::at(622), {{Place::at(10), 10, Style::Plain, "{carrier.dsctraspo}"}}, "carrier"),
      TextRow(RowY::at(632), {{Place::at(10), 10, Style::Plain, "{carrier.indirizzo}"}}, "carrier"),
      TextRow(RowY::at(646), {{Place::at(10), 10, Style::Plain, "{carrier.cap} {carrier.citta} {carrier.provincia}"}},
              "carrier"),
  });
  static const DocumentLayout layout{
      QStringLiteral("Fattura"),
      {&titles, &frame, &letterhead, &addressees, &dataRows},
      std::nullopt,
      LineRows{"times new roman", RowY::below(4), 23, {
          Column(Place::at(4), Content::of("{line.articoli}"), 8, Bold::Reference),
          Column(Place::at(72), Content::of("{line.descrizione}"), 8, Bold::Keep),
          Column(Place::at(222), Content::of("{line.lotto}"), 8, Bold::Keep, "line.lotto"),
          Column(Place::cursor(), Content::of("   {line.dsedsel:45}   "), 8, Bold::Keep, "reference line.dsedsel",
                 End::LineEnd),
          Column(Place::at(272), Content::of("{line.unitam}"), 8, Bold::Keep, nullptr, End::LineEnd),
          Column(Place::at(300), Content::number("line.quantita", kAmountPattern, Align::Pad, 7), 8, Bold::Keep,
                 "line.quantita#"),
          Column(Place::at(348), Content::number("line.prezzo", kQuantityPattern), 8, Bold::Keep,
                 "line.quantita# line.prezzo#"),
          Column(Place::at(402), Content::discounts(kAmountPattern), 8, Bold::Keep, "line.quantita# discount"),
          Column(Place::at(402), Content::of("OM"), 8, Bold::Keep, "line.quantita# !discount line.bflag1=O",
                 End::LineEnd),
          Column(Place::at(402), Content::of("SM"), 8, Bold::Keep, "line.quantita# !discount line.bflag1=S",
                 End::LineEnd),
          Column(Place::at(430), Content::of("OMAGGIO"), 8, Bold::Keep, "line.quantita# line.bflag1=O", End::LineEnd),
          Column(Place::at(430), Content::of("Sconto Merce"), 8, Bold::Keep, "line.quantita# line.bflag1=S",
                 End::LineEnd),
          Column(Place::at(430), Content::number("line.totrig", kAmountPattern, Align::Pad, 10), 8, Bold::Keep,
                 "line.quantita# !line.bflag1=O !line.bflag1=S"),
          Column(Place::at(492), Content::of("{line.iva}"), 8, Bold::Keep, "line.quantita# line.totrig#",
                 End::LineEnd),
          Column(Place::at(492), Content::of("  "), 8, Bold::Keep, "line.quantita# !line.totrig#", End::LineEnd),
      }},
      LegalNotice{art62Lines(), 68, 8, 23},
      {&transport, &totals, &vatTable},
  };
  return layout;
}

}  // namespace orva::print
