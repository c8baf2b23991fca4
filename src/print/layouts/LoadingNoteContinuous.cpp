#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/layouts/ContinuousParts.h"
#include "print/layouts/NoteLayouts.h"

namespace orva::print {

namespace loading_note_continuous_blocks {

const TextBlock& header() {
  static const TextBlock block("times new roman", 0, continuousAddresseeRows() + QList<TextRow>{
      TextRow(RowY::below(20), {{Place::at(150), 10, Style::Plain, "{type.testos:25}", End::LineEnd}}),
      TextRow(RowY::below(2), {{Place::at(440), 10, Style::Plain, "{doc.numero:n}", End::LineEnd}}),
      TextRow(RowY::below(10), {
          {Place::at(115), 10, Style::Plain, "{terms.pagamento}"},
          {Place::at(430), 10, Style::Plain, "{doc.dataor}", End::LineEnd, nullptr, 2},
      }),
      continuousBankRow(80, 450),
  });
  return block;
}

const TextBlock& foot() {
  static const TextBlock block("times new roman", 0, {
      // The note stands 30 units below the form's carriage box, a line
      // lower when that box is empty.
      TextRow(RowY::at(497), {{Place::at(433), 10, Style::Plain, " ", End::LineEnd}}, "!doc.porto"),
      TextRow(RowY::below(30), {{Place::at(118), 10, Style::Plain, "{doc.note}", End::LineEnd}}, "!doc.porto"),
      TextRow(RowY::at(527), {{Place::at(118), 10, Style::Plain, "{doc.note}", End::LineEnd}}, "doc.porto"),
      TextRow(RowY::at(520), {{Place::at(80), 10, Style::Plain, "{doc.acura}"}}),
      TextRow(RowY::at(500), {
          {Place::at(95), 10, Style::Plain, "{doc.aspetto}"},
          {Place::at(160), 10, Style::Plain, "{doc.colli}"},
          {Place::at(300), 10, Style::Plain, "{doc.peso}"},
      }),
      TextRow(RowY::at(510), {
          {Place::at(400), 10, Style::Plain, "{doc.dataus}"},
          {Place::at(450), 10, Style::Plain, "{doc.oraus}", End::LineEnd},
      }),
  });
  return block;
}

}  // namespace loading_note_continuous_blocks

// The delivery note of the second print form on continuous stationery:
// the destination and addressee side by side, title, number, payment,
// date, bank and page; rows of code, description, unit, quantity, the
// free-goods mark and (valued) price, amount and VAT code, 23 to a page; the
// transport data and the note; (valued) every VAT slot and the totals.
const DocumentLayout& loadingNoteContinuousLayout() {
  namespace blocks = loading_note_continuous_blocks;
  static const VatTable vatTable = continuousVatTable(0);
  static const TextBlock totals = continuousTotals(555);
  static const DocumentLayout layout{
      QStringLiteral("DDT"),
      {&blocks::header()},
      255,
      LineRows{"times new roman", RowY::step(10), 23, {
          // Each text inside its column of the form, up to the next
          // column or the figures printed right of it (a mark in the blanks
          // before the amount); a description wraps within its column.
          Column(Place::at(17), Content::of("{line.articoli}"), 10, Bold::Reference).within(77),
          Column(Place::at(77), Content::of("{line.descrizione}"), 10, Bold::Keep).wrapping(259),
          Column(Place::at(259), Content::of("{line.unitam}"), 10, Bold::Off).within(280),
          Column(Place::at(280), Content::number("line.quantita", kAmountPattern, Align::Pad, 7), 10, Bold::Off,
                 "line.quantita").within(360),
          Column(Place::at(360), Content::number("line.prezzo", kQuantityPattern), 10, Bold::Off,
                 "opt.valued line.prezzo#").within(402),
          Column(Place::at(402), Content::of("OM"), 10, Bold::Off, "!line.sconto# line.bflag1=O").within(480),
          // The goods-discount mark; not where the amount column says "Sconto Merce".
          Column(Place::at(402), Content::of("SM"), 10, Bold::Off, "!line.sconto# line.bflag1=S !opt.valued")
              .within(480),
          Column(Place::at(402), Content::of("SM"), 10, Bold::Off, "!line.sconto# line.bflag1=S opt.valued !line.totrig#")
              .within(480),
          Column(Place::at(410), Content::of("Sconto Merce"), 10, Bold::Off, "opt.valued line.totrig# line.bflag1=S")
              .within(480),
          Column(Place::at(410), Content::number("line.totrig", kAmountPattern, Align::Pad, 10), 10, Bold::Off,
                 "opt.valued line.totrig# !line.bflag1=S").within(480),
          Column(Place::at(480), Content::of("{line.iva}"), 10, Bold::Off, "opt.valued").within(520),
      }},
      std::nullopt,
      {&blocks::foot(), &vatTable, &totals},
  };
  return layout;
}

}  // namespace orva::print
