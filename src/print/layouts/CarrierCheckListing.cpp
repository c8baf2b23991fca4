/*
 * Lists the documents of a route for checking: a header, one line per document and a totals line,
 * none of them boxed. Texts are placed by an X of their own, so a heading and its column are lined
 * up by hand, and moving one does not move the other. The header and the totals are statics
 * because the layout keeps pointers to them, which must stay valid after the call.
 */
#include "print/DocumentLayout.h"
#include "print/layouts/ListLayouts.h"
#include "print/layouts/ListingParts.h"

namespace orva::print {

namespace carrier_check {

// Texts standing in a row without boxes.
BoxCell gap(QList<PlacedText> texts) { return {0, 0, std::move(texts)}; }

}  // namespace carrier_check

const DocumentLayout& carrierCheckListLayout() {
  using T = PlacedText;
  using carrier_check::gap;
  const auto heading = [](double x, const char* caption) {
    return T(Place::at(x), 8, Style::Bold, caption, End::KeepLine, nullptr, 2);
  };
  // The rows count from 2 below the headings' top: each row's texts stand
  // 2 below its line, 20 below the line before.
  static const BoxRows header("times new roman", 1, {
      BoxRow{RowY::at(25), 0, {gap({
          T(Place::at(27), 10, Style::Plain, "{doc.stampadata}", End::KeepLine, nullptr, 5),
          T(Place::at(125), 14, Style::Bold, "CONTROLLO DOCUMENTI", End::KeepLine, nullptr, 5),
          T(Place::at(305), 10, Style::Bold, "{company.dscutente:25}", End::LineEnd, nullptr, 5),
      })}},
      BoxRow{RowY::below(5), 0, {gap({
          T(Place::at(7), 10, Style::Bold, "Dal          {doc.dal}          Al          {doc.al}", End::KeepLine,
            "doc.dal doc.al", 5),
          T(Place::at(7), 10, Style::Bold, "Dal          {doc.dal}", End::KeepLine, "doc.dal !doc.al", 5),
          T(Place::at(305), 10, Style::Bold, "{doc.giro:35}", End::LineEnd, nullptr, 5),
      })}},
      // An empty line under the route's name.
      BoxRow{RowY::below(0), 0, {gap({T(Place::at(10), 10, Style::Bold, "", End::LineEnd)})}},
      BoxRow{RowY::below(5), 0, {gap({heading(4, "Numero"), heading(42, " Data "), heading(82, " Cliente  "),
                                      heading(242, " Totale "), heading(282, " Incasso "), heading(312, "  Sede   ")})}},
  }, 2);
  // A column keeps the line unless told otherwise. Only the last one ends it, so a new column goes
  // before `sede`.
  const auto cell = [](double x, const char* text, End end = End::KeepLine) {
    return Column(Place::at(x), Content::of(text), 10, Bold::Off, nullptr, end);
  };
  // The collection column holds no field: each row prints the same two bars with blank space
  // between them, under " Incasso ".
  static const LineRows rows{"times new roman", RowY::step(20), 26, {
      cell(4, "{line.numero:n}"), cell(42, "{line.data}"), cell(82, "{line.cliente:30}"),
      cell(242, "{line.totale:a}"), cell(272, "|               |"), cell(312, "{line.sede:25}", End::LineEnd),
  }};
  const auto total = [](double x, const char* text) { return T(Place::at(x), 10, Style::Bold, text); };
  // The totals step down by 20 as the rows do. Each figure stands 48 right of its caption: 142 and
  // 190, 242 and 290, 342 and 390.
  static const BoxRows totals("times new roman", 1, {BoxRow{RowY::step(20), 0, {gap({
      total(4, " Totali "), total(142, "Imponibile ="), total(190, "{doc.totimp}"), total(242, " Iva  ="),
      total(290, "{doc.totiva}"), total(342, "Totale ="), total(390, "{doc.totale}"),
  })}}});
  static const DocumentLayout layout{
      QStringLiteral("Controllo documenti"), {&header}, std::nullopt, rows, std::nullopt, {&totals}, 450, 650,
  };
  return layout;
}

}  // namespace orva::print
