#include "print/DocumentLayout.h"
#include "print/blocks/PageFrame.h"
#include "print/blocks/RowBlock.h"
#include "print/blocks/TextBlock.h"
#include "print/layouts/SheetLayouts.h"

namespace orva::print {

namespace sheet_list_layout {

// The cells of a sheet's row, which the headings stand over.
const QList<double>& rowEdges() {
  static const QList<double> edges{2, 40, 80, 215, 315, 355, 405, 445};
  return edges;
}

QList<FramedBox> frameBoxes() {
  QList<FramedBox> boxes{
      box(2, 25, 100, 45), box(100, 25, 300, 45), box(300, 25, 445, 45),  // date, title, company
      box(2, 45, 300, 65), box(300, 45, 445, 65),                          // the period
  };
  const QList<double>& edges = rowEdges();
  for (qsizetype i = 0; i + 1 < edges.size(); ++i) boxes << box(edges.at(i), 65, edges.at(i + 1), 80);
  return boxes;
}

}  // namespace sheet_list_layout

const DocumentLayout& sheetListLayout() {
  using namespace sheet_list_layout;
  static const PageFrame frame("times new roman", 3, frameBoxes());
  static const TextBlock head("times new roman", 0, {
      TextRow(RowY::at(30), {
          {Place::at(27), 10, Style::Plain, "{doc.oggi}"},
          {Place::at(125), 14, Style::Bold, " ELENCO DDC "},
          {Place::at(305), 10, Style::Bold, "{doc.ditta:25}"},
      }),
      TextRow(RowY::at(50), {
          {Place::at(7), 10, Style::Bold, "Dal          {doc.dal}", End::KeepLine, "doc.dal"},
          {Place::at(150), 10, Style::Bold, "Al          {doc.al}", End::KeepLine, "doc.al"},
      }),
      TextRow(RowY::at(67), {
          {Place::at(4), 8, Style::Bold, "Numero"},
          {Place::at(42), 8, Style::Bold, " Data "},
          {Place::at(82), 8, Style::Bold, " Cliente  "},
          {Place::at(217), 8, Style::Bold, "  Sede   "},
          {Place::at(317), 8, Style::Bold, " Anno"},
          {Place::at(357), 8, Style::Bold, "  Mese  "},
          {Place::at(407), 8, Style::Bold, " Giro "},
      }),
  });
  static const RowBlock totals(LineRows{"times new roman", RowY::step(10), 0,
                                        {Column(Place::at(4), Content::of("Totali DdC "), 10, Bold::On),
                                         Column(Place::at(390), Content::number("totals.count", "###,##0"), 10,
                                                Bold::Keep)},
                                        RowBoxes::between({2, 70, 140, 240, 340, 445}, 20, 2, 8)});
  static const DocumentLayout layout{
      QStringLiteral("Elenco DdC"),
      {&frame, &head},
      // The first sheet of a page stands 5 units under the headings.
      77,
      LineRows{"times new roman", RowY::step(10), 50,
               {
                   Column(Place::at(4), Content::of("{line.numero:n}"), 8, Bold::Off),
                   Column(Place::at(42), Content::of("{line.data}"), 8, Bold::Keep),
                   Column(Place::at(82), Content::of("{line.cliente:30}"), 8, Bold::Keep),
                   Column(Place::at(217), Content::of("{line.sede:25}"), 8, Bold::Keep),
                   Column(Place::at(317), Content::of("{line.anno:n}"), 8, Bold::Keep),
                   Column(Place::at(357), Content::of("{line.desmese}"), 8, Bold::Keep),
                   Column(Place::at(407), Content::of("{line.giro:n}"), 8, Bold::Keep),
               },
               RowBoxes::between(rowEdges(), 10, 2, 8)},
      std::nullopt,
      {&totals},
      450,
      650,
  };
  return layout;
}

}  // namespace orva::print
