/*
 * Supplies the boxes and text blocks from which a delivery-note sheet is put together; names in
 * braces stand for values filled in at print time. Text blocks without parameters are shared
 * statics, while those with parameters are built anew on each call, so a layout that points at one
 * has to keep its own copy alive. Some rows stand at a fixed Y and others follow the print
 * position: the e-mail has to come straight after the letterhead, and the site's second name
 * straight after the addressees.
 */
#include "print/layouts/NoteSheetParts.h"

namespace orva::print {

QList<FramedBox> noteSheetHeadBoxes() {
  return sheetHeadBoxes(200, "PARTITA IVA O CODICE FISCALE CLIENTE");
}

// Neighbouring columns share an edge, as description and unit do at 400. The sheet's rows repeat
// these edges as text limits (a unit starts at 405 and stays within 430), so an edge moved here
// has to move there too.
QList<FramedBox> noteSheetItemBoxes() {
  return itemTableBoxes({{2, 100, 10, "CODICE ARTICOLO"},
                         {100, 400, 150, "DESCRIZIONE ARTICOLO"},
                         {400, 430, 405, "U.M."},
                         {430, 510, 450, "QUANTITA'"}},
                        9, 570);
}

const TextBlock& noteSheetTitles() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(30), {{Place::at(300), 15, Style::Plain, "DOCUMENTO", End::LineEnd}}),
      TextRow(RowY::at(45), {{Place::at(300), 15, Style::Plain, "DI TRASPORTO (D.d.t.)", End::LineEnd}}),
      TextRow(RowY::at(60), {{Place::at(300), 8, Style::Plain, "(D.P.R. 472 del 14/08/1996)", End::LineEnd}}),
  });
  return block;
}

// Fixed Y values keep the foot in place however many rows print above it. The note starts at X 205
// because the carrier prints from X 10 at almost the same height, 620 against 618.
const TextBlock& noteSheetTransport() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(578), {
          {Place::at(10), 10, Style::Bold, "{doc.aspetto}"},
          {Place::at(150), 10, Style::Bold, "{doc.colli}"},
          {Place::at(260), 10, Style::Bold, "{doc.peso}"},
          {Place::at(315), 10, Style::Bold, "{doc.porto}"},
      }),
      TextRow(RowY::at(598), {
          {Place::at(30), 10, Style::Bold, "{doc.acura}"},
          {Place::at(200), 10, Style::Bold, "{doc.dataus}"},
      }),
      TextRow(RowY::at(618), {{Place::at(205), 10, Style::Bold, "{doc.note}"}}),
  });
  return block;
}

// The name and the street have fixed tops, 22 and 42, so a larger `nameSize` does not push the
// address down. `when` goes to every row because a condition covers just its own row.
TextBlock noteSheetLetterhead(double nameSize, const char* when) {
  return TextBlock("times new roman", 20, {
      TextRow(RowY::at(22), {{Place::at(15), nameSize, Style::Bold, "{company.dscutente}"}}, when),
      TextRow(RowY::at(42), {{Place::at(15), 10, Style::Plain, "{company.indirizzo}", End::LineEnd}}, when),
      TextRow(RowY::below(2), {{Place::at(15), 10, Style::Plain, "{company.cap}     {company.località}  {company.pr}"}},
              when),
      TextRow(RowY::next(2), {{Place::at(245), 10, Style::Plain, " ", End::LineEnd}}, when),
      TextRow(RowY::below(2),
              {{Place::at(15), 10, Style::Plain, "Tel.   {company.telefono1}   Fax {company.fax}", End::LineEnd}}, when),
      TextRow(RowY::below(2), {{Place::at(15), 10, Style::Plain, "P.Iva :     {company.piva}", End::LineEnd}}, when),
  });
}

const TextBlock& noteSheetEmail() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::below(0), {{Place::at(15), 10, Style::Plain, "{company.email}", End::LineEnd}}),
  });
  return block;
}

// The third row depends on the town, so a carrier without one prints neither postcode nor
// province.
TextBlock noteSheetCarrier(Style style) {
  return TextBlock("times new roman", 0, {
      TextRow(RowY::at(620), {{Place::at(10), 10, style, "{carrier.dsctraspo}"}}, "carrier"),
      TextRow(RowY::at(628), {{Place::at(10), 10, style, "{carrier.indirizzo}"}}, "carrier"),
      TextRow(RowY::at(638), {{Place::at(10), 10, style, "{carrier.cap} {carrier.citta} {carrier.provincia}"}},
              "carrier.citta"),
  });
}

// The left text keeps the line open so that the addressee prints beside it; the addressee has no
// condition and ends the line, so the rows advance even without a site. "site" and "!site" exclude
// each other, which lets both texts share X 15.
const TextBlock& noteSheetAddressees() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(112), {
          PlacedText(Place::at(15), 10, Style::Bold, "{site.desede}", End::KeepLine, "site").fitting(248),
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
  });
  return block;
}

// The data rows that follow start at a fixed Y 177, so nothing below moves whether or not this row
// prints.
const TextBlock& noteSheetSiteSecondName() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::below(2), {{Place::at(15), 10, Style::Plain, "{site.desede2}", End::KeepLine, "site.desede2"}}),
  });
  return block;
}

// Texts with a fixed X need not be listed from left to right, as 325 before 220 shows, but the
// bank codes are placed relative to the text before them and depend on their order.
const TextBlock& noteSheetDataRows() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(177), {
          {Place::at(5), 10, Style::Plain, "{doc.cliente:n}"},
          {Place::at(85), 10, Style::Plain, "{party.piva}"},
          {Place::at(325), 10, Style::Plain, "{doc.dataor}"},
          {Place::at(220), 10, Style::Plain, "{doc.causa}"},
          {Place::at(425), 10, Style::Plain, "{doc.numero:n}"},
          {Place::at(485), 10, Style::Plain, "{page.npag:n}", End::LineEnd},
      }),
      TextRow(RowY::at(197), {
          {Place::at(5), 10, Style::Plain, "{terms.pagamento}", End::LineEnd},
          {Place::at(175), 10, Style::Plain, "{company.banca}"},
          {Place::after(10), 10, Style::Plain, "Abi: {company.abi}"},
          {Place::from(50), 10, Style::Plain, "Cab: {company.cab}"},
          {Place::from(50), 10, Style::Plain, "Cin: {company.cin}"},
          {Place::from(40), 10, Style::Plain, "C/C: {company.ccbanca}"},
      }),
      TextRow(RowY::at(212), {{Place::at(0), 10, Style::Plain, "", End::LineEnd}}),
  });
  return block;
}

}  // namespace orva::print
