/*
 * Describes the printed list of delivery notes as one static layout built on the first call: a
 * single column list feeds both the headings and the rows, and the layout keeps pointers to the
 * header and totals, which therefore have to be static too.
 */
#include "print/DocumentLayout.h"
#include "print/layouts/ListLayouts.h"
#include "print/layouts/ListingParts.h"

namespace orva::print {

const DocumentLayout& noteListLayout() {
  static const QList<OrderColumn> columns{
      {2, 40, "Numero", Content::of("{line.numero:n}")},
      {40, 80, " Data ", Content::of("{line.data}")},
      {80, 190, " Cliente  ", Content::of("{line.cliente:30}")},
      {190, 290, "  Sede   ", Content::of("{line.sede:25}")},
      {290, 330, " Nr.Colli", Content::of("{line.colli:n}")},
      {330, 370, " Stato ", Content::of("{line.stato}")},
      {370, 410, ""},
      {410, 445, "  Tipo ", Content::of("{line.tipo}")},
  };
  static const BoxRows header = listingHeader("  ELENCO BOLLE ", columns);
  // The cells run edge to edge from X 2 to 445 like the columns above, and the uncaptioned ones
  // fill the gaps between the figures.
  static const BoxRows totals = listingTotals({totalCell(2, 70, " Totali "), totalCell(70, 140, ""),
                                               totalCell(140, 240, "Totale Colli =", 190, "{doc.totcolli}"),
                                               totalCell(240, 340, ""),
                                               totalCell(340, 445, "Totale bolle =", 390, "{doc.totbolle}")});
  static const DocumentLayout layout{
      QStringLiteral("Elenco bolle"), {&header}, std::nullopt, listingRows(columns), std::nullopt, {&totals}, 450, 650,
  };
  return layout;
}

}  // namespace orva::print
