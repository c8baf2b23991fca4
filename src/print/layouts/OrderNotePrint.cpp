#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/blocks/TextBlock.h"
#include "print/layouts/OrderLayouts.h"

namespace orva::print {

namespace order_note_print_blocks {

const TextBlock& header() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(27), {{Place::at(15), 10, Style::Plain, "{company.dscutente}", End::LineEnd}}),
      TextRow(RowY::below(2), {{Place::at(15), 10, Style::Plain, "{company.indirizzo}", End::LineEnd}}),
      TextRow(RowY::below(2), {{Place::at(15), 10, Style::Plain, "{company.cap}     {company.località}", End::LineEnd}}),
      TextRow(RowY::below(2), {{Place::at(15), 10, Style::Plain, "{company.pr}", End::LineEnd}}),
      TextRow(RowY::below(2), {{Place::at(15), 10, Style::Plain, "P.Iva :     {company.piva}", End::LineEnd}}),
      TextRow(RowY::below(30), {
          {Place::at(15), 10, Style::Plain, "{site.desede}", End::KeepLine, "site"},
          {Place::at(265), 10, Style::Plain, "{party.dsccliente}", End::LineEnd},
      }),
      TextRow(RowY::below(2), {
          {Place::at(15), 10, Style::Plain, "{site.indirizzo}", End::KeepLine, "site"},
          {Place::at(265), 10, Style::Plain, "{party.indirizzo}", End::LineEnd},
      }),
      TextRow(RowY::below(2), {
          {Place::at(15), 10, Style::Plain, "{site.cap}     {site.citta}", End::KeepLine, "site"},
          {Place::at(265), 10, Style::Plain, "{party.cap}     {party.citta}", End::LineEnd},
      }),
      TextRow(RowY::below(2), {
          {Place::at(15), 10, Style::Plain, "{site.provincia}", End::KeepLine, "site"},
          {Place::at(265), 10, Style::Plain, "{party.provincia}", End::LineEnd},
      }),
      TextRow(RowY::below(20), {
          {Place::at(335), 10, Style::Plain, "{doc.dataor}"},
          {Place::at(385), 10, Style::Plain, "{doc.numero}", End::LineEnd},
      }),
      TextRow(RowY::below(20), {
          {Place::at(15), 10, Style::Plain, "{doc.cliente}"},
          {Place::at(265), 10, Style::Plain, "{party.piva}", End::LineEnd},
      }),
      // The code's line ends: a row 5 under its top would print over it.
      TextRow(RowY::below(20), {{Place::at(15), 10, Style::Plain, "{doc.cliente}", End::LineEnd}}),
  });
  return block;
}

const LineRows& rows() {
  static const LineRows block{
      "times new roman", RowY::below(5), 50, {
          Column(Place::at(17), Content::of("{line.articoli}"), 10, Bold::Off).within(95),
          Column(Place::at(97), Content::of("{line.descrizione}"), 10, Bold::Off).wrapping(225),
          Column(Place::at(227), Content::of("{line.unitam}"), 10, Bold::Off).within(275),
          Column(Place::at(277), Content::number("line.quantita", kAmountPattern, Align::Pad, 7), 10, Bold::Off)
              .within(325),
          Column(Place::at(327), Content::number("line.prezzo", "###,##0.00000", Align::Pad, 10), 10, Bold::Off)
              .within(425),
          Column(Place::at(427), Content::number("line.totrig", kAmountPattern, Align::Pad, 10), 10, Bold::Off)
              .within(475),
          Column(Place::at(477), Content::of("{line.iva}"), 10, Bold::Off, nullptr, End::LineEnd),
      },
      std::nullopt,
      // Fifty rows of this type do not fit one sheet: the page also breaks
      // before a row would run off its foot.
      665};
  return block;
}

const TextBlock& totals() {
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::below(2), {
          {Place::at(12), 10, Style::Bold, " Totali "},
          {Place::at(72), 10, Style::Bold, "Quantità ="},
          {Place::at(120), 10, Style::Bold, "{doc.totqta}"},
          {Place::at(142), 10, Style::Bold, "Importo ="},
          {Place::at(190), 10, Style::Bold, "{doc.totlordo:a}"},
          {Place::at(242), 10, Style::Bold, " Sconto  ="},
          {Place::at(290), 10, Style::Bold, "{doc.totsconto:a}"},
          {Place::at(342), 10, Style::Bold, "Netto ="},
          {Place::at(390), 10, Style::Bold, "{doc.totnetto:a}", End::LineEnd},
      }),
  });
  return block;
}

}  // namespace order_note_print_blocks

// Values only, in "times new roman" of 10 points. The letterhead from
// (15, 27), rows 2 apart; 30 lower the delivery site at 15 (nothing without
// one) beside the customer at 265, with their street, town and province;
// 20 lower the date at 335 and the number at 385; 20 lower the customer's
// code at 15 and VAT number at 265; 20 lower the code again, the rows 5
// under its line. The totals line 2 under the last row, in bold:
// " Totali " at 12, "Quantità =" at 72 with the quantities at 120,
// "Importo =" at 142, " Sconto  =" at 242 and "Netto =" at 342, each with
// its amount 48 units right of it (the order's own totals).
const DocumentLayout& orderNoteLayout() {
  namespace blocks = order_note_print_blocks;
  static const DocumentLayout layout{
      QStringLiteral("Bolla"), {&blocks::header()}, std::nullopt, blocks::rows(), std::nullopt, {&blocks::totals()},
  };
  return layout;
}

}  // namespace orva::print
