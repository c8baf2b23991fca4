#include "print/layouts/NoteSheetParts.h"

namespace orva::print {

QList<FramedBox> noteSheetHeadBoxes() {
  return {
      {2, 100, 250, 170, 3, 102, "LUOGO DI DESTINAZIONE", 5},
      {250, 100, 510, 170, 251, 102, "CESSIONARIO:DOMICILIO O RESIDENZA", 5},
      {2, 170, 50, 190, 3, 172, "COD.CLIENTE", 5},
      {50, 170, 80, 190, 51, 172, "COD.AG.", 5},
      {80, 170, 200, 190, 81, 172, "PARTITA IVA O CODICE FISCALE CLIENTE", 5},
      {200, 170, 300, 190, 201, 172, "CAUSALE DEL TRASPORTO", 5},
      {300, 170, 400, 190, 301, 172, "DATA", 5},
      {400, 170, 480, 190, 401, 172, "NUMERO", 5},
      {480, 170, 510, 190, 481, 172, "PAGINA", 5},
      {2, 190, 170, 210, 3, 192, "MODALITA DI PAGAMENTO", 5},
      {170, 190, 510, 210, 171, 192, "BANCA D'APPOGGIO", 5},
  };
}

QList<FramedBox> noteSheetFootBoxes() {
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

QList<FramedBox> noteSheetItemBoxes() {
  return {
      {2, 210, 100, 220, 10, 212, "CODICE ARTICOLO", 9, true},
      {100, 210, 400, 220, 150, 212, "DESCRIZIONE ARTICOLO", 9},
      {400, 210, 430, 220, 405, 212, "U.M.", 9},
      {430, 210, 510, 220, 450, 212, "QUANTITA'", 9},
      {2, 220, 100, 570, 0, 0, nullptr, 5},
      {100, 220, 400, 570, 0, 0, nullptr, 5},
      {400, 220, 430, 570, 0, 0, nullptr, 5},
      {430, 220, 510, 570, 0, 0, nullptr, 5},
  };
}

const TextBlock& noteSheetTitles() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(30), {{Place::at(300), 15, Style::Plain, "DOCUMENTO", End::LineEnd}}),
      TextRow(RowY::at(45), {{Place::at(300), 15, Style::Plain, "DI TRASPORTO (D.d.t.)", End::LineEnd}}),
      TextRow(RowY::at(60), {{Place::at(300), 8, Style::Plain, "(D.P.R. 472 del 14/08/1996)", End::LineEnd}}),
  });
  return block;
}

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

TextBlock noteSheetLetterhead(double nameSize) {
  return TextBlock("times new roman", 20, {
      TextRow(RowY::at(22), {{Place::at(15), nameSize, Style::Bold, "{company.dscutente}"}}),
      TextRow(RowY::at(42), {{Place::at(15), 10, Style::Plain, "{company.indirizzo}", End::LineEnd}}),
      TextRow(RowY::below(2), {{Place::at(15), 10, Style::Plain, "{company.cap}     {company.località}  {company.pr}"}}),
      TextRow(RowY::next(2), {{Place::at(245), 10, Style::Plain, " ", End::LineEnd}}),
      TextRow(RowY::below(2),
              {{Place::at(15), 10, Style::Plain, "Tel.   {company.telefono1}   Fax {company.fax}", End::LineEnd}}),
      TextRow(RowY::below(2), {{Place::at(15), 10, Style::Plain, "P.Iva :     {company.piva}", End::LineEnd}}),
  });
}

const TextBlock& noteSheetEmail() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::below(0), {{Place::at(15), 10, Style::Plain, "{company.email}", End::LineEnd}}),
  });
  return block;
}

TextBlock noteSheetCarrier(Style style) {
  return TextBlock("times new roman", 0, {
      TextRow(RowY::at(620), {{Place::at(10), 10, style, "{carrier.dsctraspo}"}}, "carrier"),
      TextRow(RowY::at(628), {{Place::at(10), 10, style, "{carrier.indirizzo}"}}, "carrier"),
      TextRow(RowY::at(638), {{Place::at(10), 10, style, "{carrier.cap} {carrier.citta} {carrier.provincia}"}},
              "carrier.citta"),
  });
}

const TextBlock& noteSheetAddressees() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(112), {
          {Place::at(15), 10, Style::Bold, "{site.desede}", End::KeepLine, "site"},
          {Place::at(15), 10, Style::Bold, "I D E M", End::KeepLine, "!site"},
          {Place::at(280), 10, Style::Bold, "{party.dsccliente}", End::LineEnd},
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

const TextBlock& noteSheetSiteSecondName() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::below(2), {{Place::at(15), 10, Style::Plain, "{site.desede2}", End::KeepLine, "site.desede2"}}),
  });
  return block;
}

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
