#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/blocks/TextBlock.h"
#include "print/layouts/RouteLayouts.h"

namespace orva::print {

// The route sheet: the date and page, the title and the company; the route;
// the column headings; then a row per route row in visit order, the
// customer's data repeated on each of its rows.
const DocumentLayout& routeSheetLayout() {
  static const TextBlock header("ms sans serif", 0, {
      TextRow(RowY::at(30), {
          {Place::at(25), 10, Style::Plain, "{doc.oggi}Pag.  {page.npag}"},
          {Place::at(125), 14, Style::Bold, "  STAMPA GIRO   "},
          {Place::at(305), 10, Style::Bold, "{company.dscutente:25}", End::LineEnd},
      }),
      TextRow(RowY::below(10), {{Place::at(15), 10, Style::Bold, "GIRO :  {doc.agente}  {doc.dagesel:35}", End::LineEnd}}),
      TextRow(RowY::below(7), {
          {Place::at(12), 10, Style::Bold, "Codice"},
          {Place::at(42), 10, Style::Bold, "Ragione sociale"},
          {Place::at(167), 10, Style::Bold, "Seq"},
          {Place::at(187), 10, Style::Bold, "Sede Consegna"},
          {Place::at(312), 10, Style::Bold, "Telefono"},
          {Place::at(372), 10, Style::Bold, "Cod_art "},
          {Place::at(412), 10, Style::Bold, "Prezzo", End::LineEnd},
      }),
  });
  static const DocumentLayout layout{
      QStringLiteral("Stampa Giro"),
      {&header},
      std::nullopt,
      LineRows{"ms sans serif", RowY::step(12), 46, {
          Column(Place::at(12), Content::of("{line.codcliente:n}"), 10, Bold::Off),
          Column(Place::at(42), Content::of("{line.dsccliente:25}"), 10, Bold::Off, "line.dsccliente"),
          Column(Place::at(167), Content::of("{line.sgiro:n}"), 10, Bold::Off, "line.sgiro"),
          Column(Place::at(187), Content::of("{line.indirizzo:25}"), 10, Bold::Off, "line.indirizzo"),
          Column(Place::at(312), Content::of("{line.telefono}"), 10, Bold::Off, "line.telefono"),
          Column(Place::at(372), Content::of("{line.articoli}"), 10, Bold::Off, "line.articoli"),
          Column(Place::at(412), Content::number("line.prezzo", kAmountPattern), 10, Bold::Off, "line.prezzo"),
      }},
      std::nullopt,
      {},
      450,
      650,
  };
  return layout;
}

}  // namespace orva::print
