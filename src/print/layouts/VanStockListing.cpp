/*
 * Lays out the van stock statistics: a heading block, one printed line per article and a two-row
 * box of totals. One list of columns feeds both the headings and the rows, so the two keep the
 * same edges. The builder runs once, behind a function-local static, and callers share the
 * finished layout by reference.
 */
#include "print/DocumentLayout.h"
#include "print/layouts/ListingParts.h"
#include "print/layouts/StatsLayouts.h"

namespace orva::print {

namespace van_stock_listing {

DocumentLayout makeVanStockLayout() {
  using T = PlacedText;
  // Each column starts where the one before it ends, from 2 to 440, and the totals' cells span the
  // same width; moving an edge means moving its neighbour's too.
  const QList<OrderColumn> columns{
      {2, 40, "Cod.Art.", Content::of("{line.Codice}")},
      {40, 200, " Articoli", Content::of("{line.Articolo}")},
      {200, 240, "Unità Misura", Content::of("{line.UM}")},
      {240, 280, " Inventariato ", Content::of("{line.Inventariato:n}")},
      {280, 320, " Caricato ", Content::of("{line.Caricato:n}")},
      {320, 360, " Venduto ", Content::of("{line.Venduto:n}")},
      {360, 400, " Giacenza ", Content::of("{line.Giacenza:n}")},
      {400, 440, " Valore ", Content::of("{line.Valore}")},
  };
  // An empty line under the carrier's name, then the columns' titles.
  const BoxRow emptyLine{RowY::below(0), 0, {{0, 0, {T(Place::at(305), 10, Style::Bold, "", End::LineEnd)}}}};
  const auto* header = new BoxRows("times new roman", 3,
                                   {listingTitleRow(" STATISTICHE AGENTE "),
                                    listingPeriodRow(ListingPeriod::BothSides, "{doc.trasportatore}"), emptyLine,
                                    orderHeadings(RowY::below(5), 15, 8, columns)},
                                   kListingRowsFrom);
  const auto* totals = new BoxRows("times new roman", 1, {
      BoxRow{RowY::step(10), 20, {
          totalCell(2, 110, " Totali "),
          totalCell(110, 220, " Inventariato =", 160, "{doc.totinv}"),
          totalCell(220, 330, "Caricato =", 270, "{doc.totcar}"),
          totalCell(330, 440, "Venduto =", 380, "{doc.totven}"),
      }},
      BoxRow{RowY::next(20), 20, {
          totalCell(2, 110, ""),
          totalCell(110, 220, " Giacenza =", 160, "{doc.totgia}"),
          totalCell(220, 440, "Valore Magazzino =", 300, "{doc.totval}"),
      }},
  });
  DocumentLayout layout{QStringLiteral("Statistiche trasportatore"), {header}, std::nullopt, listingRows(columns),
                        std::nullopt, {totals}, 450, 650};
  // The totals take ten below the last row's top and two rows of 20.
  layout.closingTop = layout.pageHeight - (10 + 2 * 20);
  return layout;
}

}  // namespace van_stock_listing

const DocumentLayout& vanStockLayout() {
  // Initialised on the first call, so the blocks the builder allocates with new are made once and
  // stay for the life of the program; the layout holds them by pointer.
  static const DocumentLayout layout = van_stock_listing::makeVanStockLayout();
  return layout;
}

}  // namespace orva::print
