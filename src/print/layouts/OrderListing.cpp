#include "print/DocumentLayout.h"
#include "print/layouts/OrderLayouts.h"
#include "print/layouts/OrderParts.h"

namespace orva::print {

const DocumentLayout& orderListingLayout() {
  using T = PlacedText;
  static const QList<OrderColumn> columns{{2, 40, "Numero"},       {40, 80, " Data "},     {80, 190, " Cliente  "},
                                          {190, 290, "  Sede   "}, {290, 330, " Nr.Colli"}, {330, 370, " Stato "},
                                          {370, 410, ""},             {410, 445, "  Tipo "}};
  static const BoxRows header("times new roman", 3, {
      BoxRow{RowY::at(25), 20, {
          {2, 100, {T(Place::at(27), 10, Style::Plain, "{doc.stampadata}", End::KeepLine, nullptr, 5)}},
          {100, 300, {T(Place::at(125), 14, Style::Bold, "  ELENCO ORDINI ", End::KeepLine, nullptr, 5)}},
          {300, 445, {T(Place::at(305), 10, Style::Bold, "{company.dscutente:25}", End::LineEnd, nullptr, 5)}},
      }},
      BoxRow{RowY::below(5), 20, {
          {2, 300, {T(Place::at(7), 10, Style::Bold, "Dal          {doc.dal}          Al          {doc.al}",
                      End::KeepLine, "doc.dal", 5)}},
          {300, 445, {T(Place::at(305), 10, Style::Bold, " ", End::LineEnd, nullptr, 5)}},
      }},
      orderHeadings(RowY::below(5), 15, 8, columns),
  }, 15);
  static const BoxRows totals("times new roman", 1, {
      BoxRow{RowY::below(0), 20, {totalCell(2, 70, " Totali "), totalCell(70, 140, ""),
                                  totalCell(140, 240, "Totale Colli =", 190, "{doc.totcolli}"), totalCell(240, 340, ""),
                                  totalCell(340, 445, "Tot. Ordini =", 400, "{doc.totordini}")}},
  });
  static const DocumentLayout layout{
      QStringLiteral("Elenco ordini"),
      {&header},
      std::nullopt,
      LineRows{"times new roman", RowY::step(10), 50, {
          Column(Place::at(4), Content::of("{line.numero}"), 8, Bold::Off),
          Column(Place::at(42), Content::of("{line.data}"), 8, Bold::Off),
          Column(Place::at(82), Content::of("{line.ragsoc:30}"), 8, Bold::Off),
          Column(Place::at(192), Content::of("{line.sede:25}"), 8, Bold::Off),
          Column(Place::at(292), Content::of("{line.colli}"), 8, Bold::Off),
          Column(Place::at(332), Content::of("{line.stato}"), 8, Bold::Off),
          Column(Place::at(412), Content::of("{line.tipo}"), 8, Bold::Off),
      }, RowBoxes{orderCells(columns), 10, 1, 5, std::nullopt}},
      std::nullopt,
      {&totals},
      450,
      650,
  };
  return layout;
}

}  // namespace orva::print
