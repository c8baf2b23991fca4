#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/blocks/VatTable.h"
#include "print/layouts/NoteLayouts.h"
#include "print/layouts/ContinuousParts.h"

namespace orva::print {

namespace note_continuous_blocks {

const TextBlock& header() {
  static const TextBlock block("times new roman", 0, continuousAddresseeRows() + QList<TextRow>{
      // The site's second name under its province, clear of it.
      TextRow(RowY::next(14), {{Place::at(15), 10, Style::Plain, "{site.desede2}", End::KeepLine, "site.desede2"}}),
      TextRow(RowY::next(22), {{Place::at(150), 10, Style::Plain, "{type.testos:25}", End::LineEnd}}),
      TextRow(RowY::below(2), {{Place::at(445), 10, Style::Plain, "{doc.numero:n}", End::LineEnd}}),
      TextRow(RowY::below(5), {
          {Place::at(315), 10, Style::Plain, "{terms.agente:35}"},
          {Place::at(115), 10, Style::Plain, "{terms.pagamento}", End::KeepLine, nullptr, 5},
          {Place::at(440), 10, Style::Plain, "{doc.dataor}", End::LineEnd, nullptr, 7},
      }),
      continuousBankRow(80, 450),
  });
  return block;
}

const TextBlock& closing() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(518), {{Place::at(80), 10, Style::Plain, "{doc.acura}"}}),
      TextRow(RowY::at(555), {{Place::at(10), 10, Style::Plain, "{carrier.dsctraspo}"}}, "carrier"),
      TextRow(RowY::at(565), {{Place::at(10), 10, Style::Plain, "{carrier.indirizzo}"}}, "carrier"),
      TextRow(RowY::at(575), {{Place::at(10), 10, Style::Plain, "{carrier.cap} {carrier.citta} {carrier.provincia}"}},
              "carrier"),
      TextRow(RowY::at(502), {
          {Place::at(80), 10, Style::Plain, "{doc.aspetto}"},
          {Place::at(160), 10, Style::Plain, "{doc.colli}"},
          {Place::at(300), 10, Style::Plain, "{doc.peso}"},
      }),
      TextRow(RowY::at(510), {{Place::at(400), 10, Style::Plain, "{doc.dataus}"}}),
      // The note stands a line lower when the form's carriage box is empty.
      TextRow(RowY::at(477), {{Place::at(118), 10, Style::Plain, "{doc.note}"}}, "doc.porto"),
      TextRow(RowY::at(477), {{Place::at(118), 10, Style::Plain, " ", End::LineEnd}}, "!doc.porto"),
      TextRow(RowY::below(0), {{Place::at(118), 10, Style::Plain, "{doc.note}"}}, "!doc.porto"),
  });
  return block;
}

}  // namespace note_continuous_blocks

// The delivery note on continuous stationery: values only, at the places
// the pre-printed form leaves them. The destination and the addressee side
// by side, the title, number, agent, payment, date, bank and page; rows of
// code, description, packages, lot, unit, quantity and (valued) price,
// discount, amount and VAT code, 22 to a page; the Art. 62 notice; the
// transport data, the carrier, the note and (valued) every VAT slot and the
// totals.
const DocumentLayout& noteContinuousLayout() {
  namespace blocks = note_continuous_blocks;
  static const VatTable vatTable = continuousVatTable(0);
  static const TextBlock totals = continuousTotals(545);
  static const DocumentLayout layout{
      QStringLiteral("DDT"),
      {&blocks::header()},
      260,
      LineRows{"times new roman", RowY::step(10), 22, {
          // Each text inside its column of the form, up to the next
          // column or the figures printed right of it (the discount in the
          // blanks before the amount); a description wraps within its
          // column. The lot keeps its own column, also when
          // the line has no packages.
          Column(Place::at(17), Content::of("{line.articoli}"), 10, Bold::Reference).within(67),
          Column(Place::advance(50), Content::of("{line.descrizione}"), 8, Bold::Keep).wrapping(197),
          Column(Place::advance(130), Content::of("{line.colli}"), 8, Bold::Keep, "line.colli#").within(222),
          Column(Place::advance(25), Content::of("{line.lotto}"), 8, Bold::Keep, "line.lotto", End::KeepLine,
                 "line.lotto").within(265),
          Column(Place::at(265), Content::of("{line.unitam}"), 10, Bold::Off).within(286),
          Column(Place::at(286), Content::number("line.quantita", kAmountPattern, Align::Pad, 7), 10, Bold::Off,
                 "line.quantita").within(366),
          Column(Place::at(366), Content::number("line.prezzo", kQuantityPattern), 10, Bold::Off,
                 "opt.valued line.prezzo#").within(402),
          Column(Place::at(402), Content::discounts(kPercentPattern), 10, Bold::Off, "opt.valued discount").within(486),
          Column(Place::at(402), Content::of("OM"), 10, Bold::Off, "!discount line.bflag1=O").within(486),
          Column(Place::at(402), Content::of("SM"), 10, Bold::Off, "!discount line.bflag1=S").within(486),
          Column(Place::at(416), Content::of("Sconto Merce"), 10, Bold::Off, "opt.valued line.totrig# line.bflag1=S")
              .within(486),
          Column(Place::at(416), Content::number("line.totrig", kAmountPattern, Align::Pad, 10), 10, Bold::Off,
                 "opt.valued line.totrig# !line.bflag1=S").within(486),
          Column(Place::at(486), Content::of("{line.iva}"), 10, Bold::Off, "opt.valued").within(520),
      }},
      LegalNotice{art62Lines(), 75, 8, 22, 265},
      {&blocks::closing(), &vatTable, &totals},
  };
  return layout;
}

}  // namespace orva::print
