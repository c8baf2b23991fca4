/*
 * Builds the turnover listing once and hands out the same layout on each call. The header is
 * stacked from title, selection and headings, the rows take their cells from the same columns as
 * the headings, and a totals row closes the list. Line figures and totals arrive as ready texts;
 * none is computed here.
 */
#include "print/DocumentLayout.h"
#include "print/layouts/ListingParts.h"
#include "print/layouts/TurnoverLayouts.h"

namespace orva::print {

namespace turnover_listing {

DocumentLayout makeTurnoverLayout() {
  using T = PlacedText;
  // The cells join without gaps from 10 to 450, so moving one edge means moving its neighbour's
  // too.
  const QList<OrderColumn> columns{
      {10, 50, "Codice", Content::of("{line.codart}")},
      {50, 150, " Descrizione", Content::of("{line.Descrizione}")},
      {150, 180, "Q.tà", Content::of("{line.qta}")},
      {180, 220, "Cos.Med.", Content::of("{line.costom}")},
      {220, 260, "Val.Cos.", Content::of("{line.valcos}")},
      {260, 300, "Prz.Med.", Content::of("{line.prezzom}")},
      {300, 340, "Val.Ven.", Content::of("{line.valven}")},
      {340, 360, "Marg.", Content::of("{line.marg}")},
      {360, 450, "Fornitore", Content::of("{line.Fornitore}")},
  };
  const BoxRow title{RowY::at(25), 20, {
      {10, 100, {T(Place::at(35), 10, Style::Plain, "{doc.stampadata}  {page.npag:n}", End::KeepLine, nullptr, 5)}},
      {100, 300, {T(Place::at(120), 12, Style::Bold, "{doc.titolo}", End::KeepLine, nullptr, 5)}},
      {300, 450, {T(Place::at(305), 10, Style::Bold, "{company.dscutente:25}", End::LineEnd, nullptr, 5)}},
  }};
  const BoxRow selection{RowY::below(5), 20, {
      {10, 200, {T(Place::at(15), 10, Style::Bold, "{doc.selezione}", End::KeepLine, nullptr, 5)}},
      {200, 300, {T(Place::at(205), 10, Style::Bold, "Gruppi:{doc.gruppo}", End::KeepLine, nullptr, 5)}},
      {300, 450, {T(Place::at(305), 10, Style::Bold, "{doc.periodo}", End::LineEnd, nullptr, 5)}},
  }};
  const BoxRow emptyLine{RowY::below(0), 0, {{0, 0, {T(Place::at(305), 10, Style::Bold, "", End::LineEnd)}}}};
  // Rows placed by RowY::below depend on the row before them, so the order of this list sets their
  // positions. The block is allocated because the layout keeps its address beyond this function.
  const auto* header = new BoxRows("times new roman", 3,
                                   {title, selection, emptyLine, orderHeadings(RowY::below(5), 15, 8, columns)},
                                   kListingRowsFrom);
  // These cells have inner edges of their own, so each value's place must be checked against its
  // cell, as 178 lies between 120 and 250. The layout gets a copy on the heap, since this one ends
  // with the function.
  const BoxRows totals = listingTotals({
      totalCell(10, 50, " Totali "),
      totalCell(50, 120, "Q.tà =", 78, "{doc.totqua}"),
      totalCell(120, 250, "Valore Cos. =", 178, "{doc.totcos}"),
      totalCell(250, 380, " Valore Ven. =", 312, "{doc.totven}"),
      totalCell(380, 450, "Marg.M.=", 420, "{doc.ricmed}"),
  });
  // A description or supplier longer than its cell is cut at the cell's
  // edge, and a figure wider than its cell is set smaller.
  DocumentLayout layout{QStringLiteral("Statistiche fatturato"), {header}, std::nullopt,
                        smallListingRows(columns, CellText::InsideCell), std::nullopt, {new BoxRows(totals)}, 450, 650};
  return layout;
}

}  // namespace turnover_listing

const DocumentLayout& turnoverLayout() {
  static const DocumentLayout layout = turnover_listing::makeTurnoverLayout();
  return layout;
}

}  // namespace orva::print
