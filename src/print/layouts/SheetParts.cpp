/*
 * Builds the frames, text rows, item rows and VAT table from which A4 invoices and delivery sheets
 * are put together. The functions compute no document values: texts hold placeholders in braces
 * such as "{doc.note}", and condition strings such as "type.stafi=SI" decide whether a row or a
 * text appears. Boxes and the texts inside them come from separate functions and agree only
 * through equal page coordinates, so moving a box means moving its texts too. The `sheet...` and
 * `pictureSheet...` groups have heads at different heights. Within a head, the payment rows come
 * last, because item rows are placed relative to the line before them.
 */
#include "print/layouts/SheetParts.h"

#include "platform/format/ItalianNumber.h"

namespace orva::print {

const TextBlock& documentTypeTitles() {
  // Built on the first call and then shared by later ones, which works because the block holds
  // placeholders and positions but no values of a particular document. The returned reference
  // stays valid while the program runs. Pieces that take a position, or that a layout joins with
  // its own rows, are returned as lists by value instead.
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(45), {{Place::at(300), 15, Style::Plain, "{type.testos:25}", End::LineEnd}}),
      TextRow(RowY::at(60), {{Place::at(300), 8, Style::Plain, "(D.P.R. 472 del 14/08/1996 - D.P.R. del 21/12/1996)",
                              End::LineEnd}}),
  });
  return block;
}

// `partyCodesEnd` is the rule shared by two boxes, so it has to lie between 80 and 300, or one of
// them would have its edges reversed. With 200, the party's codes take X 80 to 200 and the
// transport reason 200 to 300, its caption starting at 201.
QList<FramedBox> sheetHeadBoxes(double partyCodesEnd, const char* partyCodesCaption) {
  return {
      {2, 100, 250, 170, 3, 102, "LUOGO DI DESTINAZIONE", 5},
      {250, 100, 510, 170, 251, 102, "CESSIONARIO:DOMICILIO O RESIDENZA", 5},
      {2, 170, 50, 190, 3, 172, "COD.CLIENTE", 5},
      {50, 170, 80, 190, 51, 172, "COD.AG.", 5},
      {80, 170, partyCodesEnd, 190, 81, 172, partyCodesCaption, 5},
      {partyCodesEnd, 170, 300, 190, partyCodesEnd + 1, 172, "CAUSALE DEL TRASPORTO", 5},
      {300, 170, 400, 190, 301, 172, "DATA", 5},
      {400, 170, 480, 190, 401, 172, "NUMERO", 5},
      {480, 170, 510, 190, 481, 172, "PAGINA", 5},
      {2, 190, 170, 210, 3, 192, "MODALITA DI PAGAMENTO", 5},
      {170, 190, 510, 210, 171, 192, "BANCA D'APPOGGIO", 5},
  };
}

QList<FramedBox> itemTableBoxes(const QList<TableColumn>& columns, double headingSize, double bottom, double top) {
  QList<FramedBox> boxes;
  // `boxes.isEmpty()` is evaluated before the box is appended, so it is true for the first column
  // alone and marks just that cell. With `top` at 210 the headings fill Y 210 to 220 and their
  // captions stand at 212.
  for (const TableColumn& c : columns)
    boxes.append({c.x1, top, c.x2, top + 10, c.headingX, top + 2, c.heading, headingSize, boxes.isEmpty()});
  // The bodies start where the heading band ends, at `top` + 10, and have no caption. They reuse
  // each column's `x1` and `x2`, which keeps the vertical rules continuous from heading to body.
  // An empty column list gives no boxes.
  for (const TableColumn& c : columns) boxes.append({c.x1, top + 10, c.x2, bottom, 0, 0, nullptr, 5});
  return boxes;
}

QList<TableColumn> invoiceItemColumns() {
  // Each column starts at the X where the one before ends, so neighbours share a rule. The right
  // edges 70, 270, 290, 340, 400, 420, 490 and 510 return as text limits in `sheetInvoiceRows`,
  // with the discounts held to 419. A column moved here has to be moved there as well, or its text
  // would no longer match its box.
  return {{2, 70, 4, " COD.ARTICOLO"}, {70, 270, 74, "DESCRIZIONE ARTICOLO"}, {270, 290, 272, "U.M."},
          {290, 340, 292, "QUANTITA'"},  {340, 400, 342, "PREZZO V."},        {400, 420, 402, "SC."},
          {420, 490, 422, "IMPORTO"},    {490, 510, 492, "IVA"}};
}

VatTable sheetVatTable(double top, double bottom) {
  // The second X of each field is the right edge of its box in `vatColumnBoxes`: 30, 130, 230 and
  // 330. The first X lies a little inside the left edge, as with 141 in the box from 130 to 230.
  return VatTable(top, 10, bottom, 10, {
      {VatColumn::Field::Code, 5, 30},
      {VatColumn::Field::Description, 35, 130},
      {VatColumn::Field::Taxable, 141, 230},
      {VatColumn::Field::Tax, 241, 330},
  });
}

QList<FramedBox> vatColumnBoxes(double top, double bottom) {
  return {
      {2, top, 30, bottom, 3, top + 2, "COD.IVA", 5},
      {30, top, 130, bottom, 31, top + 2, "DESCRIZIONE", 5},
      {130, top, 230, bottom, 131, top + 2, "IMPONIBILE", 5},
      {230, top, 330, bottom, 231, top + 2, "IMPOSTA", 5},
  };
}

QList<FramedBox> sheetVatBoxes() {
  // These fixed heights fit the other pieces: the totals of `sheetInvoiceTotalRows` at Y 516, 536,
  // 541 and 556 fall in these boxes, and `sheetFootBoxes` begins at 572, where these end.
  return vatColumnBoxes(512, 572) + QList<FramedBox>{
      {330, 512, 510, 532, 331, 514, "TOTALE IMPONIBILE", 5},
      {330, 532, 510, 552, 331, 534, "TOTALE IVA", 5},
      // The stamp duty's caption stands in the right part of the VAT row
      // that the next box cuts off; "NETTO A PAGARE" in the row below.
      {330, 552, 510, 572, 431, 534, "BOLLI(Es.ART.15)", 5},
      {430, 532, 510, 552, 331, 554, "NETTO A PAGARE", 5},
  };
}

QList<FramedBox> sheetFootBoxes() {
  return {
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
  };
}

// The columns that stay the same are listed first, then the description, with or without the site
// reference, is inserted after the item code. A line whose quantity is zero prints no more than
// code, description, unit and, where chosen, the reference, since the remaining columns all
// require "line.quantita#".
LineRows sheetInvoiceRows(double bottom, ReferenceSite site) {
  const Column description(Place::at(72), Content::of("{line.descrizione}"), 8, Bold::Reference);
  QList<Column> named;
  if (site == ReferenceSite::AfterDescription) {
    // The site's name starts at the cursor, where the description ended, so this column has to
    // come straight after it. Both wrap at 270, and the second argument, 72, brings the
    // continuation lines of the name back under the description.
    named << description.wrapping(270)
          << Column(Place::cursor(), Content::of("   {line.dsedsel:45}   "), 8, Bold::Reference,
                    "reference line.dsedsel", End::LineEnd)
                 .wrapping(270, 72);
  } else {
    named << description.wrapping(270);
  }
  // Columns sharing an X have conditions that exclude one another, so one text at most lands
  // there. Take quantity 3, no discount and `bflag1` "O": "OM" appears at 402 and "OMAGGIO" at 430
  // in place of the amount. With a discount and `bflag1` "S", the discount takes 402, "SM" is left
  // out and "Sconto Merce" still replaces the amount. The blank text at 492 stands in for the VAT
  // code when the amount is zero, so a row with a quantity closes with `End::LineEnd` either way.
  LineRows rows{"times new roman", RowY::below(4), 23, {
      Column(Place::at(4), Content::of("{line.articoli}"), 8, Bold::Reference).within(70),
      Column(Place::at(272), Content::of("{line.unitam}"), 8, Bold::Reference, nullptr, End::LineEnd).within(290),
      Column(Place::at(300), Content::number("line.quantita", kAmountPattern, Align::Pad, 7), 8, Bold::Reference,
             "line.quantita#").within(340),
      Column(Place::at(348), Content::number("line.prezzo", kQuantityPattern), 8, Bold::Reference,
             "line.quantita# line.prezzo#").within(400),
      Column(Place::at(402), Content::discounts(kAmountPattern), 8, Bold::Reference,
             "line.quantita# line.sconto#").inside(401, 419),
      Column(Place::at(402), Content::of("OM"), 8, Bold::Reference, "line.quantita# !line.sconto# line.bflag1=O",
             End::LineEnd).within(420),
      Column(Place::at(402), Content::of("SM"), 8, Bold::Reference, "line.quantita# !line.sconto# line.bflag1=S",
             End::LineEnd).within(420),
      Column(Place::at(430), Content::of("Sconto Merce"), 8, Bold::Reference, "line.quantita# line.bflag1=S",
             End::LineEnd).within(490),
      Column(Place::at(430), Content::of("OMAGGIO"), 8, Bold::Reference, "line.quantita# line.bflag1=O",
             End::LineEnd).within(490),
      Column(Place::at(430), Content::number("line.totrig", kAmountPattern, Align::Pad, 10), 8, Bold::Reference,
             "line.quantita# !line.bflag1=O !line.bflag1=S").within(490),
      Column(Place::at(492), Content::of("{line.iva}"), 8, Bold::Reference, "line.quantita# line.totrig#",
             End::LineEnd).within(510),
      Column(Place::at(492), Content::of("  "), 8, Bold::Reference, "line.quantita# !line.totrig#", End::LineEnd),
  }, std::nullopt, bottom};
  // Index 0 is the item code, so the description goes to 1 and the reference, if there is one, to
  // 2, ahead of the unit. Adding `i` keeps their order; inserting both at 1 would put the
  // reference before the description it follows.
  for (qsizetype i = 0; i < named.size(); ++i) rows.columns.insert(1 + i, named.at(i));
  return rows;
}

const TextBlock& sheetTillReceipt() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(80), {{Place::at(300), 10, Style::Bold, "Scontrino Nr.   {doc.scontrino}  Del  {doc.datasco}"}},
              "doc.scontrino#"),
  });
  return block;
}

const TextBlock& sheetLetterhead() {
  // Only the first row has a fixed Y, and the others step down from it. With all rows printed they
  // stand at 12, 32, 47, 57, 67, 77 and 87, above the boxes of `sheetHeadBoxes`, which start at
  // 100. A further row of 10 would still fit, two would not.
  static const TextBlock block("times new roman", 10, {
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
  return block;
}

QList<TextRow> sheetAddresseeRows() {
  // "site" and "!site" are opposites, so either the site's name or "I D E M" is printed at X 15.
  // Without a site the left half of the lower rows stays blank while the addressee's half still
  // prints. The names are fitted to 248 and 508, two units short of the rules at 250 and 510.
  return {
      TextRow(RowY::at(112), {
          PlacedText(Place::at(15), 10, Style::Bold, "{site.desede}", End::KeepLine, "site").fitting(248),
          {Place::at(15), 10, Style::Bold, "I D E M", End::KeepLine, "!site"},
          PlacedText(Place::at(260), 10, Style::Bold, "{party.dsccliente}").fitting(508),
      }),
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
  };
}

QList<TextRow> sheetPaymentRows() {
  // The row with empty text has to remain last. `sheetInvoiceRows` places its rows with
  // `RowY::below(4)`, counted from the line before, so this row and not the height of the bank's
  // text decides where the first item starts.
  return {
      TextRow(RowY::at(197), {
          {Place::at(5), 10, Style::Plain, "{terms.pagamento}", End::LineEnd},
          {Place::at(175), 10, Style::Plain, "{company.banca}"},
          {Place::after(10), 10, Style::Plain, "Iban: {company.iban}"},
      }),
      TextRow(RowY::at(212), {{Place::at(0), 10, Style::Plain, "", End::LineEnd}}),
  };
}

const TextBlock& sheetInvoiceTransport() {
  // The rows stand in the boxes of `sheetFootBoxes` that span Y 572 to 592 and 592 to 612. Each
  // row carries the "type.stafi=SI" condition itself, so a change to it has to be made in both. No
  // hour is printed here, unlike in `sheetTransportRows`.
  static const TextBlock block("times new roman", 0, {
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
  return block;
}

QList<TextRow> sheetTransportRows(double top) {
  // A `top` of 578 gives rows at 578 and 598, the heights `sheetInvoiceTransport` uses, and so
  // matches the boxes of `sheetFootBoxes`. The distance of 20 is the height of one row of those
  // boxes.
  return {
      TextRow(RowY::at(top), {
          {Place::at(10), 10, Style::Plain, "{doc.aspetto}"},
          {Place::at(150), 10, Style::Plain, "{doc.colli}"},
          {Place::at(260), 10, Style::Plain, "{doc.peso}"},
          {Place::at(320), 10, Style::Plain, "{doc.porto}", End::LineEnd},
      }, "type.stafi=SI"),
      TextRow(RowY::at(top + 20), {
          {Place::at(30), 10, Style::Plain, "{doc.acura}"},
          {Place::at(200), 10, Style::Plain, "{doc.dataus}"},
          {Place::at(350), 10, Style::Plain, "{doc.oraus}", End::LineEnd},
      }, "type.stafi=SI"),
  };
}

QList<TextRow> sheetInvoiceTotalRows() {
  // The VAT at X 380 and the stamp duty at 478 share the band from Y 532 to 552, on either side of
  // the rule at 430. The notes start at (205, 618), inside the foot's box that begins at (200,
  // 612), and are skipped when there are none.
  return {
      TextRow(RowY::at(516), {{Place::at(410), 10, Style::Plain, "{vat.totimp:a}", End::LineEnd}}),
      TextRow(RowY::at(536), {{Place::at(380), 10, Style::Plain, "{vat.totiva:a}"}}),
      // The stamp duty under its caption rather than against it.
      TextRow(RowY::at(541), {{Place::at(478), 10, Style::Plain, "{vat.bolli:a}"}}),
      TextRow(RowY::at(556), {{Place::at(410), 10, Style::Bold, "{vat.totale:a}", End::LineEnd}}),
      TextRow(RowY::at(618), {{Place::at(205), 10, Style::Plain, "{doc.note}", End::LineEnd}}, "doc.note"),
  };
}

QList<TextRow> sheetCarrierRows(const char* when, double boxTop) {
  // Inside the box: a name too long is cut at its edge, the last line raised
  // to end above its bottom.
  const auto inBox = [boxTop](const char* text) {
    // 200 and `boxTop` + 40 are the right and bottom edges of the carrier's box. With the default
    // 612 the bottom is 652 and the rows stand at 622, 632 and 646, so the third has just 6 units
    // below it for 10-point text.
    return PlacedText(Place::at(10), 10, Style::Plain, text).inBox(200, boxTop + 40);
  };
  return {
      TextRow(RowY::at(boxTop + 10), {inBox("{carrier.dsctraspo}")}, when),
      TextRow(RowY::at(boxTop + 20), {inBox("{carrier.indirizzo}")}, when),
      TextRow(RowY::at(boxTop + 34), {inBox("{carrier.cap} {carrier.citta} {carrier.provincia}")}, when),
  };
}

QList<TextRow> pictureSheetAddressRows() {
  // The last row fills the boxes of `pictureSheetHeadBoxes` between Y 210 and 230: X 5 is the
  // customer code, 85 the VAT number, 220 the reason, 325 the date, 425 the number and 485 the
  // page. It prints nothing in the agent code's box, X 50 to 80.
  return {
      TextRow(RowY::at(152), {
          {Place::at(15), 10, Style::Bold, "{site.desede}", End::KeepLine, "site"},
          {Place::at(15), 10, Style::Bold, "I D E M", End::KeepLine, "!site"},
          PlacedText(Place::at(280), 10, Style::Bold, "{party.dsccliente}").fitting(508),
      }),
      TextRow(RowY::at(165), {
          {Place::at(15), 10, Style::Plain, "{site.indirizzo}", End::KeepLine, "site"},
          {Place::at(280), 10, Style::Plain, "{party.indirizzo}"},
      }),
      TextRow(RowY::at(180), {
          {Place::at(15), 10, Style::Plain, "{site.cap}     {site.citta}", End::KeepLine, "site"},
          {Place::at(280), 10, Style::Plain, "{party.cap}     {party.citta}"},
      }),
      TextRow(RowY::at(195), {
          {Place::at(15), 10, Style::Plain, "{site.provincia}", End::KeepLine, "site"},
          {Place::at(280), 10, Style::Plain, "{party.provincia}"},
      }),
      TextRow(RowY::at(217), {
          {Place::at(5), 10, Style::Plain, "{doc.cliente:n}"},
          {Place::at(85), 10, Style::Plain, "{party.piva}"},
          PlacedText(Place::at(220), 10, Style::Plain, "{doc.causa}").fitting(300),
          {Place::at(325), 10, Style::Plain, "{doc.dataor}"},
          {Place::at(425), 10, Style::Plain, "{doc.numero:n}"},
          {Place::at(485), 10, Style::Plain, "{page.npag:n}"},
      }),
  };
}

QList<FramedBox> pictureSheetHeadBoxes() {
  // These are the boxes of `sheetHeadBoxes` with `partyCodesEnd` at 200, moved down by 40, without
  // the bank's box. A change to the columns of one head usually concerns the other too.
  return {
      {2, 140, 250, 210, 3, 142, "LUOGO DI DESTINAZIONE", 5},
      {250, 140, 510, 210, 251, 142, "CESSIONARIO:DOMICILIO O RESIDENZA", 5},
      {2, 210, 50, 230, 3, 212, "COD.CLIENTE", 5},
      {50, 210, 80, 230, 51, 212, "COD.AG.", 5},
      {80, 210, 200, 230, 81, 212, "PARTITA IVA O CODICE FISCALE CLIENTE", 5},
      {200, 210, 300, 230, 201, 212, "CAUSALE DEL TRASPORTO", 5},
      {300, 210, 400, 230, 301, 212, "DATA", 5},
      {400, 210, 480, 230, 401, 212, "NUMERO", 5},
      {480, 210, 510, 230, 481, 212, "PAGINA", 5},
      {2, 230, 170, 250, 3, 232, "MODALITA DI PAGAMENTO", 5},
  };
}

QList<TextRow> pictureSheetPaymentRows() {
  // The bank row shares Y 237 with the terms and starts at X 175, to the right of the terms' box,
  // which ends at 170. The empty row comes last so that the item rows are placed from Y 247
  // whether or not the bank is printed.
  return {
      TextRow(RowY::at(237), {{Place::at(5), 10, Style::Plain, "{terms.pagamento}"}}),
      bankCodesRow(237, "company.abi"),
      TextRow(RowY::at(247), {{Place::at(0), 10, Style::Plain, "", End::LineEnd}}),
  };
}

const TextBlock& pictureSheetTotals() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(566), {
          {Place::at(380), 10, Style::Plain, "{vat.totimp:a}"},
          {Place::at(460), 10, Style::Plain, "{vat.totiva:a}"},
      }),
      TextRow(RowY::at(590), {{Place::at(410), 10, Style::Bold, "{vat.totale:a}", End::LineEnd}}),
  });
  return block;
}

TextRow bankCodesRow(double y, const char* when, double size) {
  // `Place::after` counts from the end of the previous text, `Place::from` from its start. For a
  // bank name ending at X 260, "Abi:" stands at 270, "Cab:" at 320, "Cin:" at 370 and "C/C:" at
  // 410. A long name shifts all four, but a long code does not shift the one after it.
  return TextRow(RowY::at(y), {
      {Place::at(175), size, Style::Plain, "{company.banca}"},
      {Place::after(10), size, Style::Plain, "Abi: {company.abi}"},
      {Place::from(50), size, Style::Plain, "Cab: {company.cab}"},
      {Place::from(50), size, Style::Plain, "Cin: {company.cin}"},
      {Place::from(40), size, Style::Plain, "C/C: {company.ccbanca}"},
  }, when);
}

const TextBlock& privacyNotice() {
  // The long sentence is split by hand over two rows, and each is fitted to 509 on its own, so the
  // two can come out in different sizes.
  static const TextBlock block("TERMINAL", 0, {
      TextRow(RowY::at(624), {PlacedText(Place::at(220), 5, Style::Bold, "PRIVACY Art.13,D.Lgs. 30/06/2003 n.196")
                                  .inked(kNavy)}),
      TextRow(RowY::at(632), {PlacedText(Place::at(5), 5, Style::Bold,
                                         "I VOSTRI DATI ANAGRAFICI RIPORTATI NEL PRESENTE DOCUMENTO SARANNO DA NOI "
                                         "UTILIZZATI AI SOLI FINI FISCALI E CONTABILI.CON QUESTO AVVISO RITENIAMO "
                                         "ESPRESSO IL VOSTRO FAVOREVOLE CONSENSO,")
                                  .inked(kNavy)
                                  .fitting(509)}),
      TextRow(RowY::at(640), {PlacedText(Place::at(5), 5, Style::Bold,
                                         "CONTRIARIAMENTE ATTENDIAMO NOTIFICA DEL VOSTRO DINIEGO.CONTROLLARE IL VOSTRO "
                                         "INDIRIZZO E PARTITA IVA ESPOSTI NELLA PRESENTE NON CI RITENIAMO "
                                         "RESPONSABILI DI ERRORI DA VOI NON RILEVATI. ")
                                  .inked(kNavy)
                                  .fitting(509)}),
  });
  return block;
}

QList<FramedBox> deliverySheetHeadingBand(const QList<double>& edges) {
  QList<FramedBox> boxes;
  // A list of n edges gives n - 1 boxes, and none when it holds fewer than two. Edges 10, 60 and
  // 200 give a black box from 10 to 60 and a blue one from 60 to 200.
  for (qsizetype i = 0; i + 1 < edges.size(); ++i)
    boxes << box(edges.at(i), 135, edges.at(i + 1), 165, i == 0 ? kBlack : kBlue);
  return boxes;
}

// The first edge greater than `x` is taken as the box's right side, so `edges` must be in
// ascending order. With edges 10, 60 and 200, a heading at 65 is fitted to 199. An `x` equal to an
// edge belongs to the box on that edge's right.
PlacedText deliverySheetHeading(double x, const char* text, const QList<double>& edges) {
  const PlacedText heading = PlacedText(Place::at(x), 10, Style::Bold, text).inked(kBlue);
  // A unit short of the rule, so the ink never touches it.
  for (double edge : edges)
    if (edge > x) return heading.fitting(edge - 1);
  // Reached when no edge lies to the right of `x`, as with an empty list; the heading then keeps
  // its 10 points whatever its width.
  return heading;
}

}  // namespace orva::print
