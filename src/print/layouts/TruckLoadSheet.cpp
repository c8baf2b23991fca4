#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/blocks/TextBlock.h"
#include "print/layouts/RouteLayouts.h"

namespace orva::print {

// The truck load: the date, the title and the company; the route; the
// period when one was chosen; the column headings; a row per item still on
// the van; the carton totals under the last row.
const DocumentLayout& truckLoadLayout() {
  static const TextBlock header("ms sans serif", 0, {
      TextRow(RowY::at(30), {
          {Place::at(27), 10, Style::Plain, "{doc.oggi}"},
          {Place::at(125), 14, Style::Bold, " STAMPA CARICO "},
          {Place::at(305), 10, Style::Bold, "{company.dscutente:25}", End::LineEnd},
      }),
      TextRow(RowY::below(10), {{Place::at(7), 10, Style::Bold, "{doc.dagesel:35}", End::LineEnd}}),
      TextRow(RowY::below(7), {
          {Place::at(4), 12, Style::Bold, "Codice"},
          {Place::at(52), 12, Style::Bold, " Descizione "},
          {Place::at(232), 12, Style::Bold, " Q_Pre.  "},
          {Place::at(272), 12, Style::Bold, "Q.Giro "},
          {Place::at(312), 12, Style::Bold, "Q.Fab."},
          {Place::at(352), 12, Style::Bold, "Q.Ven."},
          {Place::at(392), 12, Style::Bold, "Q.Rim.", End::LineEnd},
      }),
  });
  // A row's step under the last row: the print position stands a line of
  // 12 points (about 11 units) below it.
  static const TextBlock totals("ms sans serif", 0, {
      TextRow(RowY::below(9), {
          {Place::at(4), 12, Style::Bold, "Totali Cartoni Uova "},
          {Place::at(234), 12, Style::Bold, "{doc.ctqin:a}"},
          {Place::at(274), 12, Style::Bold, "{doc.ctqgi:a}"},
          {Place::at(314), 12, Style::Bold, "{doc.ctqfa:a}"},
          {Place::at(354), 12, Style::Bold, "{doc.ctqco:a}"},
          {Place::at(394), 12, Style::Bold, "{doc.ctqri:a}", End::LineEnd},
      }),
  });
  static const DocumentLayout layout{
      QStringLiteral("Stampa Carico"),
      {&header},
      std::nullopt,
      LineRows{"ms sans serif", RowY::step(20), 26, {
          Column(Place::at(4), Content::of("{line.articoli}"), 12, Bold::Off),
          Column(Place::at(52), Content::of("{line.descrizione}"), 12, Bold::Off),
          Column(Place::at(235), Content::of("{line.qin}"), 12, Bold::Off),
          Column(Place::at(275), Content::of("{line.qgi}"), 12, Bold::Off),
          Column(Place::at(315), Content::of("{line.qfa}"), 12, Bold::Off),
          Column(Place::at(355), Content::of("{line.qco}"), 12, Bold::Off),
          Column(Place::at(395), Content::number("line.qri", kAmountPattern), 12, Bold::Off, nullptr, End::LineEnd),
      }},
      std::nullopt,
      {&totals},
      450,
      650,
  };
  return layout;
}

}  // namespace orva::print
