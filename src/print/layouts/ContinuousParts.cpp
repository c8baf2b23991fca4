/*
 * Describes, as data, the rows, columns and blocks that continuous-form layouts put together;
 * nothing is drawn here. Texts carry "{scope.field}" placeholders, and condition strings such as
 * "site" or "type.stafi=SI" decide per row or text what prints. Most builders return a fresh
 * value, so a layout can pass its own positions or append rows, while the notes block is one
 * shared object. Rows placed with RowY::below or RowY::next depend on what was placed before them,
 * so their order matters; rows placed with RowY::at stand alone.
 */
#include "print/layouts/ContinuousParts.h"

#include "platform/format/ItalianNumber.h"

namespace orva::print {

namespace continuous_parts {

// The addressee's texts stay left of the page's edge, in a smaller type
// when long.
constexpr double kPageEdge = 518;

}  // namespace continuous_parts

// The left side turns on "site" and "!site", so the first row holds either the site's name or "I D
// E M", and without a site the lower rows leave the left side blank. The right-hand text of each
// row ends the line, which the following RowY::below(2) measures from. The name alone is fitted,
// to the same 518 as kPageEdge.
QList<TextRow> continuousAddresseeRows() {
  return {
      TextRow(RowY::at(110), {
          {Place::at(15), 10, Style::Plain, "{site.desede}", End::KeepLine, "site"},
          {Place::at(15), 10, Style::Plain, "I D E M", End::KeepLine, "!site"},
          PlacedText(Place::at(275), 10, Style::Bold, "{party.dsccliente} {doc.cliente:n}", End::LineEnd, nullptr, 2)
              .fitting(518),
      }),
      TextRow(RowY::below(2), {
          {Place::at(15), 10, Style::Plain, "{site.indirizzo}", End::KeepLine, "site"},
          {Place::at(275), 10, Style::Plain, "{party.indirizzo}", End::LineEnd},
      }),
      TextRow(RowY::below(2), {
          {Place::at(15), 10, Style::Plain, "{site.cap}     {site.citta}", End::KeepLine, "site"},
          {Place::at(275), 10, Style::Plain, "{party.cap}     {party.citta}  {party.provincia}", End::LineEnd},
      }),
      TextRow(RowY::below(2), {
          {Place::at(15), 10, Style::Plain, "{site.provincia}", End::KeepLine, "site"},
          {Place::at(275), 10, Style::Plain, "P.Iva  {party.piva}", End::LineEnd, nullptr, 2},
      }),
  };
}

// The row has no fixed Y, so it lands wherever the rows before it stop. The page number is the
// text marked to end the line.
TextRow continuousBankRow(double bankX, double pageX) {
  return TextRow(RowY::below(10), {
      {Place::at(bankX), 10, Style::Plain,
       "{company.banca} Cin: {company.cin} C/C: {company.ccbanca}                                   "
       "{company.abi}          {company.cab}"},
      {Place::at(pageX), 10, Style::Plain, "{page.npag:n}", End::LineEnd},
  });
}

// Each column's right limit is the next one's left: 150-200, 200-260, 260-290, 290-400. The
// description has -1 instead of a left edge because it follows the tax, and it must stop at 400,
// where continuousTotals prints. Both use the condition "opt.valued", so the table and the totals
// appear or vanish together.
VatTable continuousVatTable(int describeSaleFrom) {
  return VatTable(550, 10, 640, 10, {
      {VatColumn::Field::Code, 150, 200},
      {VatColumn::Field::Taxable, 200, 260},
      {VatColumn::Field::Code, 260, 290},
      {VatColumn::Field::Tax, 290, 400},
      {VatColumn::Field::Description, -1, 400},
  }, describeSaleFrom, "opt.valued");
}

// These rows are all relative and belong after the addressee rows; put elsewhere, the whole group
// moves. In the second row the legal reference leaves the line open so that the number can share
// it.
QList<TextRow> continuousInvoiceTitleRows() {
  return {
      TextRow(RowY::below(20), {{Place::at(150), 10, Style::Plain, "{type.testos:25}", End::LineEnd}}),
      TextRow(RowY::below(2), {
          {Place::at(150), 8, Style::Plain, "(D.P.R. 472 del 14/08/1996 - D.P.R. del 21/12/1996)"},
          {Place::at(440), 10, Style::Plain, "{doc.numero:n}", End::LineEnd},
      }),
      TextRow(RowY::below(10), {
          {Place::at(115), 10, Style::Plain, "{terms.pagamento}"},
          {Place::at(430), 10, Style::Plain, "{doc.dataor}", End::LineEnd, nullptr, 2},
      }),
  };
}

// The conditions keep the free-goods marks apart. With no discount and bflag1=S, a line whose
// totrig is 12 prints "Sconto Merce" and neither "SM" nor the amount; with totrig 0 it prints "SM"
// alone. `figures` governs the quantity and the price only, since the amount keeps kAmountPattern.
// The VAT code has no condition, so it ends the line on every row.
LineRows continuousInvoiceRows(const char* figures) {
  return LineRows{"times new roman", RowY::step(10), 23, {
      Column(Place::at(17), Content::of("{line.articoli}"), 10, Bold::Reference).within(77),
      Column(Place::at(77), Content::of("{line.descrizione}"), 10, Bold::Reference).wrapping(259),
      Column(Place::at(259), Content::of("{line.unitam}"), 10, Bold::Off).within(280),
      Column(Place::at(280), Content::number("line.quantita", figures, Align::Pad, 7), 10, Bold::Off,
             "line.quantita"),
      Column(Place::at(360), Content::number("line.prezzo", figures), 10, Bold::Off, "line.prezzo#")
          .within(415),
      Column(Place::at(415), Content::discounts("##0.00"), 10, Bold::Off, "line.sconto#").within(480),
      Column(Place::at(415), Content::of("OM"), 10, Bold::Off, "!line.sconto# line.bflag1=O"),
      // Not over the "Sconto Merce" of the amount column.
      Column(Place::at(415), Content::of("SM"), 10, Bold::Off, "!line.sconto# line.bflag1=S !line.totrig#"),
      Column(Place::at(410), Content::of("Sconto Merce"), 10, Bold::Off, "line.totrig# line.bflag1=S"),
      Column(Place::at(410), Content::number("line.totrig", kAmountPattern, Align::Pad, 10), 10, Bold::Off,
             "line.totrig# !line.bflag1=S"),
      Column(Place::at(480), Content::of("{line.iva}"), 10, Bold::Off, nullptr, End::LineEnd),
  }};
}

// Rows stand at absolute heights, so the date row at 510 may come last in the list. Every row
// needs type.stafi=SI; the three carrier rows also need a carrier and a type whose archi is not F.
TextBlock continuousInvoiceTransport(double goodsY) {
  return TextBlock("times new roman", 0, {
      TextRow(RowY::at(520), {{Place::at(80), 10, Style::Plain, "{doc.acura}"}}, "type.stafi=SI"),
      TextRow(RowY::at(550), {{Place::at(10), 10, Style::Plain, "{carrier.dsctraspo}"}}, "type.stafi=SI carrier !type.archi=F"),
      TextRow(RowY::at(560), {{Place::at(10), 10, Style::Plain, "{carrier.indirizzo}"}}, "type.stafi=SI carrier !type.archi=F"),
      TextRow(RowY::at(570), {{Place::at(10), 10, Style::Plain, "{carrier.cap} {carrier.citta} {carrier.provincia}"}},
              "type.stafi=SI carrier !type.archi=F"),
      TextRow(RowY::at(goodsY), {
          {Place::at(95), 10, Style::Plain, "{doc.aspetto}"},
          {Place::at(160), 10, Style::Plain, "{doc.colli}"},
          {Place::at(300), 10, Style::Plain, "{doc.peso}"},
      }, "type.stafi=SI"),
      TextRow(RowY::at(510), {
          {Place::at(400), 10, Style::Plain, "{doc.dataus}"},
          {Place::at(450), 10, Style::Plain, "{doc.oraus}", End::LineEnd},
      }, "type.stafi=SI"),
  });
}

// Built on the first call and kept until the program ends, so a layout may hold its address. The
// row starts at 580 unless the block drawn before it reaches lower, so these notes must come after
// the VAT table in the layout's block list.
const TextBlock& continuousInvoiceNotes() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::clearOf(580, 10), {{Place::at(150), 10, Style::Plain, "{doc.note}", End::LineEnd}},
              "type.stafi=SI"),
  });
  return block;
}

// With `top` at 560 the three figures stand at 560, 585 and 605.
TextBlock continuousTotals(double top) {
  return TextBlock("times new roman", 0, {
      TextRow(RowY::at(top), {{Place::at(400), 12, Style::Plain, "{vat.totimp:a}"}}, "opt.valued"),
      TextRow(RowY::at(top + 25), {{Place::at(400), 12, Style::Plain, "{vat.totiva:a}"}}, "opt.valued"),
      TextRow(RowY::at(top + 45), {{Place::at(400), 12, Style::Bold, "{vat.totale:a}", End::LineEnd}}, "opt.valued"),
  });
}

// Places made with advance add up from the parcels' 285. With a quantityStep of 30, the quantity's
// base is 315 and the price's 365; on a line without a quantity that step is not taken and the
// price's base is 335. Fixed places stay out of this sum, so discounts and marks never move the
// amount. Inserting or reordering an advancing column shifts all those after it.
LineRows continuousField11Rows(const Field11RowPlaces& p) {
  LineRows rows{"ms sans serif", RowY::step(5), 22, {
      Column(Place::at(28), Content::of("{line.articoli}"), p.textSize, Bold::Reference).within(68),
      Column(Place::at(68), Content::of("{line.descrizione}"), p.textSize, Bold::Reference)
          .wrapping(p.unitX),
      Column(Place::at(p.lotX), Content::of("{line.lotto}"), p.textSize, Bold::Reference, "line.lotto")
          .within(p.unitX),
      Column(Place::at(p.unitX), Content::of("{line.unitam}"), 10, Bold::Off).shrinking(285),
      Column(Place::at(285), Content::of("{line.colli:n}"), 10, Bold::Off, "line.colli"),
      Column(Place::advance(p.quantityStep), Content::number("line.quantita", p.quantityPattern, Align::Field11), 10,
             Bold::Off, "line.quantita", End::KeepLine, "line.quantita"),
      Column(Place::advance(50), Content::number("line.prezzo", kQuantityPattern, Align::Field11), 10, Bold::Off,
             "line.prezzo#"),
      // Left of the amount's digits (its leading blanks are room).
      Column(Place::fixed(p.discountX), Content::discounts("##0.0"), 10, Bold::Off, "line.sconto#").within(520),
      Column(Place::fixed(p.discountX), Content::of("OM"), 10, Bold::Off, "!line.sconto# line.bflag1=O", End::LineEnd),
      Column(Place::fixed(p.discountX), Content::of("SM"), 10, Bold::Off, "!line.sconto# line.bflag1=S", End::LineEnd),
  }};
  // The end of the row depends on the form, so its last columns are appended here; a vatStep of
  // zero or less selects the short ending.
  if (p.vatStep > 0) {
    // The amount's step is taken whenever the line has a totrig, even if bflag1=S keeps the figure
    // from printing. "Sconto Merce" can therefore advance by 0 and stand on the amount's own base,
    // and the VAT code is reached from the same base in both cases.
    rows.columns << Column(Place::advance(p.totalStep), Content::number("line.totrig", kAmountPattern, Align::Field11),
                           10, Bold::Off, "line.totrig# !line.bflag1=S", End::KeepLine, "line.totrig")
                 << Column(Place::advance(0), Content::of("Sconto Merce"), 10, Bold::Off, "line.totrig# line.bflag1=S")
                 << Column(Place::advance(p.vatStep), Content::of("{line.iva}"), 10, Bold::Off, "line.iva#",
                           End::LineEnd);
  } else {
    // No amount column has moved the base here, so "Sconto Merce" takes totalStep itself.
    rows.columns << Column(Place::advance(p.totalStep), Content::of("Sconto Merce"), 10, Bold::Off,
                           "line.totrig# line.bflag1=S", End::KeepLine, "line.totrig");
  }
  return rows;
}

// All rows have absolute heights, so moving one leaves the others in place. The site's province
// has no X of its own: it starts where the addressee's town line ends. The room for the site's
// address shrinks as siteAddressX grows: from 300 it has 218 units up to the edge at 518.
QList<TextRow> layout8ContinuousHead(double titleX, double siteAddressX) {
  using continuous_parts::kPageEdge;
  return {
      TextRow(RowY::at(40), {PlacedText(Place::at(300), 10, Style::Bold, "{party.dsccliente}").fitting(kPageEdge)}),
      TextRow(RowY::at(45), {PlacedText(Place::at(300), 10, Style::Plain, "{party.indirizzo}").fitting(kPageEdge)}),
      TextRow(RowY::at(50), {
          PlacedText(Place::at(300), 10, Style::Plain, "{party.cap}     {party.citta}  {party.provincia}")
              .fitting(kPageEdge),
          {Place::after(0), 10, Style::Plain, "{site.provincia}", End::KeepLine, "site"},
      }),
      TextRow(RowY::at(55), {PlacedText(Place::at(300), 10, Style::Plain, "P.Iva  {party.piva}").fitting(kPageEdge)}),
      TextRow(RowY::at(60), {{Place::at(titleX), 10, Style::Plain, "{type.testos:25}"}}),
      TextRow(RowY::at(70), {
          PlacedText(Place::at(300), 10, Style::Plain, "{site.desede}", End::KeepLine, "site").fitting(kPageEdge),
          {Place::at(300), 10, Style::Plain, "I D E M", End::KeepLine, "!site"},
      }),
      TextRow(RowY::at(75), {
          {Place::at(190), 10, Style::Plain, "{doc.codtipdoc:2}"},
          {Place::at(204), 10, Style::Plain, "/ {doc.numero:n}    {doc.dataor}  {page.npag:n}"},
          PlacedText(Place::at(siteAddressX), 10, Style::Plain, "{site.indirizzo} {site.citta}", End::KeepLine, "site")
              .fitting(kPageEdge),
      }),
      TextRow(RowY::at(90), {
          {Place::at(30), 10, Style::Plain, "{doc.acura}"},
          {Place::at(200), 10, Style::Plain, "{terms.pagamento}"},
          {Place::at(400), 10, Style::Plain, "{terms.agente:35}"},
      }),
  };
}

// Only the first row has an absolute height; the others step down from the row before, so
// titleStep moves the title and everything under it. With a second name and a titleStep of 20 the
// rows stand at 25, 29, 33, 37, 41, 61, 71 and 81.
QList<TextRow> layout9ContinuousHead(double titleX, double titleStep) {
  using continuous_parts::kPageEdge;
  return {
      TextRow(RowY::at(25), {PlacedText(Place::at(320), 10, Style::Bold, "{party.dsccliente}").fitting(kPageEdge)}),
      TextRow(RowY::next(4), {PlacedText(Place::at(320), 10, Style::Bold, "{party.descli2}").fitting(kPageEdge)},
              "party.descli2"),
      TextRow(RowY::next(4), {PlacedText(Place::at(320), 10, Style::Plain, "{party.indirizzo}").fitting(kPageEdge)}),
      TextRow(RowY::next(4), {
          PlacedText(Place::at(320), 10, Style::Plain, "{party.cap}     {party.citta}  {party.provincia}")
              .fitting(kPageEdge),
          {Place::after(0), 10, Style::Plain, "{site.provincia}", End::KeepLine, "site"},
      }),
      TextRow(RowY::next(4), {PlacedText(Place::at(320), 10, Style::Plain, "P.Iva  {party.piva} CF {party.codfis}")
                                  .fitting(kPageEdge)}),
      TextRow(RowY::next(titleStep), {{Place::at(titleX), 10, Style::Plain, "{type.testos:25}"}}),
      TextRow(RowY::next(10), {
          {Place::at(190), 10, Style::Plain, "{doc.codtipdoc:2}"},
          {Place::at(204), 10, Style::Plain, "/ {doc.numero:0000}    {doc.dataor} {page.npag:n}"},
          PlacedText(Place::at(320), 10, Style::Plain, "{site.desede}", End::KeepLine, "site").fitting(kPageEdge),
          {Place::at(320), 10, Style::Plain, "I D E M", End::KeepLine, "!site"},
          // The site's address on a row of its own, under its name.
          PlacedText(Place::at(300), 10, Style::Plain, "{site.indirizzo} {site.citta}", End::KeepLine, "site", 5)
              .fitting(kPageEdge),
      }),
      TextRow(RowY::next(10), {
          {Place::at(30), 10, Style::Plain, "{doc.acura}"},
          {Place::at(200), 10, Style::Plain, "{terms.pagamento}"},
          {Place::at(400), 10, Style::Plain, "{terms.agente:35}"},
      }),
  };
}

// The balance and the parcels each depend on their own value as well, so the goods' appearance can
// print alone on its row.
QList<TextRow> layout9ContinuousTransport() {
  return {
      TextRow(RowY::at(237), {{Place::at(30), 10, Style::Plain, "{doc.dataus}"}}, "type.stafi=SI"),
      TextRow(RowY::at(252), {{Place::at(30), 10, Style::Plain, "{doc.causa}"}}, "type.stafi=SI"),
      TextRow(RowY::at(265), {
          {Place::at(30), 10, Style::Plain, "{doc.aspetto}"},
          {Place::at(125), 10, Style::Plain, "{totals.saldocli:a}", End::KeepLine, "totals.saldocli"},
          {Place::at(200), 10, Style::Plain, "{totals.totcolli:n}", End::KeepLine, "totals.totcolli"},
      }, "type.stafi=SI"),
  };
}

}  // namespace orva::print
