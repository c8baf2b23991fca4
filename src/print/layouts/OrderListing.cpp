/*
 * Describes the printed list of orders as a static layout built on the first call, its headings
 * and rows made from one column list so that the boxes line up, and its header and totals static
 * because the layout only points at them.
 */
#include "print/DocumentLayout.h"
#include "print/layouts/OrderLayouts.h"
#include "print/layouts/ListingParts.h"

namespace orva::print {

const DocumentLayout& orderListingLayout() {
  // The column from 370 to 410 has no content, so each line gets an empty box there; a suffix such
  // as :30 cuts the customer's name at 30 characters.
  static const QList<OrderColumn> columns{
      {2, 40, "Numero", Content::of("{line.numero}")},
      {40, 80, " Data ", Content::of("{line.data}")},
      {80, 190, " Cliente  ", Content::of("{line.ragsoc:30}")},
      {190, 290, "  Sede   ", Content::of("{line.sede:25}")},
      {290, 330, " Nr.Colli", Content::of("{line.colli}")},
      {330, 370, " Stato ", Content::of("{line.stato}")},
      {370, 410, ""},
      {410, 445, "  Tipo ", Content::of("{line.tipo}")},
  };
  static const BoxRows header("times new roman", 3, {
      listingTitleRow("  ELENCO ORDINI "),
      listingPeriodRow(),
      orderHeadings(RowY::below(5), 15, 8, columns),
  }, 15);
  static const BoxRows totals("times new roman", 1, {
      BoxRow{RowY::below(0), 20, {totalCell(2, 70, " Totali "), totalCell(70, 140, ""),
                                  totalCell(140, 240, "Totale Colli =", 190, "{doc.totcolli}"), totalCell(240, 340, ""),
                                  totalCell(340, 445, "Tot. Ordini =", 400, "{doc.totordini}")}},
  });
  // Pages break by count alone: 50 rows of 10 take 500 of the page's 650 units.
  static const DocumentLayout layout{
      QStringLiteral("Elenco ordini"), {&header}, std::nullopt, orderLineRows(columns, 10, 8, 50, std::nullopt),
      std::nullopt,                    {&totals}, 450,          650,
  };
  return layout;
}

}  // namespace orva::print
