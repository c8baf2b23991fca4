/*
 * Builds the turnover listing of an agent in two variants, by customer and by supplier, from one
 * maker. The callers pass in the two columns that differ, and the maker puts them between the
 * fixed ones. Each public function keeps its layout in a static, built on the first call.
 */
#include "print/DocumentLayout.h"
#include "print/layouts/ListingParts.h"
#include "print/layouts/AgentTurnoverLayouts.h"

namespace orva::print {

namespace agent_turnover_listing {

DocumentLayout makeTurnoverLayout(const char* name, const OrderColumn& party, const OrderColumn& second) {
  using T = PlacedText;
  // `party` has to run from 80 to 190 and `second` from 190 to 290, the gap left between the fixed
  // columns. The list then feeds headings and rows alike.
  const QList<OrderColumn> columns{
      {2, 40, "Numero", Content::of("{line.numero:n}")},
      {40, 80, " Data ", Content::of("{line.data}")},
      party,
      second,
      {290, 330, " Imponibile", Content::of("{line.imponibile:n}")},
      {330, 350, "Lis", Content::of("{line.codlis}")},
      {350, 370, " % ", Content::of("{line.perc}")},
      {370, 410, "Provvig.", Content::of("{line.provvig:n}")},
      {410, 445, "  Tipo ", Content::of("{line.tipo}")},
  };
  // An empty line under the agent's name, then the columns' titles.
  const BoxRow emptyLine{RowY::below(0), 0, {{0, 0, {T(Place::at(305), 10, Style::Bold, "", End::LineEnd)}}}};
  // Both variants print this same title; `name` and the two passed columns are all that tells them
  // apart.
  const auto* header = new BoxRows("times new roman", 3,
                                   {listingTitleRow(" FATTURATO AGENTE "),
                                    listingPeriodRow(ListingPeriod::FromFirstDate, "{doc.agente}"), emptyLine,
                                    orderHeadings(RowY::below(5), 15, 8, columns)},
                                   kListingRowsFrom);
  // The captioned cells split the row at 140, 240 and 340, not at the columns' edges, and their
  // figures start 50 further on.
  const auto* totals = new BoxRows(listingTotals({
      totalCell(2, 70, " Totali "),
      totalCell(70, 140, ""),
      totalCell(140, 240, "Imponibile =", 190, "{doc.totimp}"),
      totalCell(240, 340, "% Marg. = ", 290, "{doc.margine}"),
      totalCell(340, 445, "Provvig. =", 390, "{doc.totprovv}"),
  }));
  return DocumentLayout{QString::fromUtf8(name), {header}, std::nullopt, listingRows(columns), std::nullopt,
                        {totals}, 450, 650};
}

}  // namespace agent_turnover_listing

const DocumentLayout& agentTurnoverLayout() {
  static const DocumentLayout layout = agent_turnover_listing::makeTurnoverLayout(
      "Fatturato agente", {80, 190, " Cliente  ", Content::of("{line.cliente:30}")},
      {190, 290, "  Sede   ", Content::of("{line.sede:25}")});
  return layout;
}

const DocumentLayout& supplierAgentTurnoverLayout() {
  static const DocumentLayout layout = agent_turnover_listing::makeTurnoverLayout(
      "Fatturato agente fornitori", {80, 190, "Fornitore", Content::of("{line.fornitore:30}")},
      {190, 290, "DataCon", Content::of("{line.datacon:25}")});
  return layout;
}

}  // namespace orva::print
