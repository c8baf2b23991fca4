#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/layouts/ContinuousParts.h"
#include "print/layouts/InvoiceLayouts.h"

namespace orva::print {

namespace invoice_continuous_blocks {

const TextBlock& header() {
  static const TextBlock block("times new roman", 0, [] {
    QList<TextRow> rows = continuousAddresseeRows();
    // The second names under the first, when the addressee has one.
    rows.insert(1, TextRow(RowY::below(2), {
        {Place::at(15), 10, Style::Plain, "{site.desede2}", End::KeepLine, "site.desede2"},
        {Place::at(275), 10, Style::Plain, "{party.descli2}", End::LineEnd},
    }, "party.descli2"));
    return rows;
  }() + QList<TextRow>{
      TextRow(RowY::below(21), {{Place::at(150), 10, Style::Plain, "{type.testos:25}", End::LineEnd}}),
      TextRow(RowY::below(-3), {
          {Place::at(460), 10, Style::Plain, "{doc.numero:n}", End::KeepLine, "doc.codtipdoc=I1"},
          {Place::at(460), 10, Style::Plain, "{doc.codtipdoc}/{doc.numero}", End::KeepLine, "!doc.codtipdoc=I1"},
      }),
      TextRow(RowY::next(8), {
          {Place::at(315), 10, Style::Plain, "{terms.agente:35}"},
          {Place::at(115), 10, Style::Plain, "{terms.pagamento}", End::KeepLine, nullptr, 5},
          {Place::at(460), 10, Style::Plain, "{doc.dataor}", End::LineEnd, nullptr, 7},
      }),
      TextRow(RowY::below(10), {
          {Place::at(80), 10, Style::Plain, "{company.banca} IBAN: {company.iban}"},
          {Place::at(450), 10, Style::Plain, "{page.npag:n}", End::LineEnd},
      }),
  });
  return block;
}

const TextBlock& transport() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(518), {{Place::at(80), 10, Style::Plain, "{doc.acura}"}}, "type.stafi=SI"),
      TextRow(RowY::at(555), {{Place::at(10), 8, Style::Plain, "{carrier.dsctraspo}"}}, "type.stafi=SI carrier"),
      TextRow(RowY::at(565), {{Place::at(10), 8, Style::Plain, "{carrier.indirizzo}"}}, "type.stafi=SI carrier"),
      TextRow(RowY::at(575), {{Place::at(10), 8, Style::Plain, "{carrier.cap} {carrier.citta} {carrier.provincia}"}},
              "type.stafi=SI carrier"),
      TextRow(RowY::at(502), {
          {Place::at(95), 10, Style::Plain, "{doc.aspetto}"},
          {Place::at(160), 10, Style::Plain, "{doc.colli}"},
          {Place::at(300), 10, Style::Plain, "{doc.peso}"},
      }, "type.stafi=SI"),
      TextRow(RowY::at(510), {{Place::at(400), 10, Style::Plain, "{doc.dataus}"}}, "type.stafi=SI"),
      TextRow(RowY::at(530), {{Place::at(150), 10, Style::Plain, "{doc.note}", End::LineEnd}}, "type.stafi=SI"),
  });
  return block;
}

}  // namespace invoice_continuous_blocks

// The invoice (or credit note) on continuous stationery: values only. The
// destination and the addressee side by side, the title, the number, agent,
// payment terms, date, bank and page; rows of code, description, packages,
// lot, unit, quantity, price, discounts with the free-goods marks, amount
// and VAT code, their figures lined up in fields of eleven characters, 22
// to a page; the Art. 62 notice; every VAT slot (the expenses and the stamp
// duty the total holds among them), the totals, and the transport data when
// the document type carries them.
const DocumentLayout& invoiceContinuousLayout() {
  namespace blocks = invoice_continuous_blocks;
  static const VatTable vatTable = continuousVatTable(50);
  static const TextBlock totals = continuousTotals(545);
  static const DocumentLayout layout{
      QStringLiteral("Fattura"),
      {&blocks::header()},
      260,
      LineRows{"times new roman", RowY::step(10), 22, {
          // Each text inside its column of the form, up to the next
          // column or the figures printed right of it; a reference line
          // wraps within the description's column. The lot keeps its own
          // column, also when the line has no packages.
          Column(Place::at(17), Content::of("{line.articoli}"), 10, Bold::Reference).within(57),
          Column(Place::advance(40), Content::of("{line.descrizione}"), 8, Bold::Keep).wrapping(187),
          Column(Place::advance(130), Content::of("{line.colli}"), 8, Bold::Keep, "line.colli#").within(212),
          Column(Place::advance(25), Content::of("{line.lotto}"), 8, Bold::Keep, "line.lotto", End::KeepLine,
                 "line.lotto").within(265),
          Column(Place::at(265), Content::of("{line.unitam}"), 10, Bold::Off).within(296),
          Column(Place::advance(31), Content::number("line.quantita", kQuantityPattern, Align::Field11), 10, Bold::Off,
                 "line.quantita", End::KeepLine, "line.quantita").within(356),
          Column(Place::advance(60), Content::number("line.prezzo", kQuantityPattern, Align::Field11), 10, Bold::Off,
                 "line.prezzo#").within(410),
          Column(Place::fixed(410), Content::discounts("##0.0"), 10, Bold::Off, "discount").within(496),
          Column(Place::cursor(), Content::of("OM"), 10, Bold::Off, "line.bflag1=O").within(496),
          // Not over the "Sconto Merce" of the amount column.
          Column(Place::cursor(), Content::of("SM"), 10, Bold::Off, "line.bflag1=S !line.totrig#").within(496),
          Column(Place::advance(80), Content::number("line.totrig", kAmountPattern, Align::Field11), 10, Bold::Off,
                 "line.totrig# !line.bflag1=S", End::KeepLine, "line.totrig").within(496),
          Column(Place::advance(0), Content::of("Sconto Merce"), 10, Bold::Off, "line.totrig# line.bflag1=S")
              .within(496),
          Column(Place::advance(60), Content::of("{line.iva}"), 10, Bold::Off, "line.iva#").within(520),
      }},
      LegalNotice{art62Lines(), 65, 8, 22, 265},
      {&vatTable, &totals, &blocks::transport()},
  };
  return layout;
}

}  // namespace orva::print
