/*
 * Builds three agent statistics listings: one agent's figures by customer or by item, and the
 * totals by agent. In each, a single column list feeds both the headings and the rows, so titles
 * and figures share their edges. The public functions build their layout on the first call and
 * hand out the same one afterwards. Headers and totals are allocated with `new` and never deleted:
 * the layouts hold pointers to them and last as long as the program.
 */
#include "print/DocumentLayout.h"
#include "print/layouts/ListingParts.h"
#include "print/layouts/StatsLayouts.h"

namespace orva::print {

namespace agent_stats_listing {

// The detail's header: title, period with the agent's name beside it, an
// empty line, then the columns' titles.
const BoxRows* agentDetailHeader(const QList<OrderColumn>& columns) {
  using T = PlacedText;
  // The empty text is there only for its line end, which moves the headings down.
  const BoxRow emptyLine{RowY::below(0), 0, {{0, 0, {T(Place::at(305), 10, Style::Bold, "", End::LineEnd)}}}};
  return new BoxRows("times new roman", 3,
                     {listingTitleRow(" STATISTICHE AGENTE "),
                      listingPeriodRow(ListingPeriod::BothSides, "{doc.agente}"), emptyLine,
                      orderHeadings(RowY::below(5), 15, 8, columns)},
                     kListingRowsFrom);
}

DocumentLayout makeAgentDetailLayout(bool byItem) {
  // Only the first two columns depend on `byItem`. Both variants keep the same edges, 2 to 40 and
  // 40 to 200, so the figures from 200 on stand alike.
  const QList<OrderColumn> columns{
      byItem ? OrderColumn{2, 40, "Cod.Art.", Content::of("{line.Codice}")}
             : OrderColumn{2, 40, " Nr.doc. ", Content::of("{line.Numero:n}")},
      byItem ? OrderColumn{40, 200, " Articoli", Content::of("{line.Articolo}")}
             : OrderColumn{40, 200, " Clienti ", Content::of("{line.Clienti}")},
      {200, 240, " Acquistato  ", Content::of("{line.Acquistato:n}")},
      {240, 280, " Venduto ", Content::of("{line.Venduto:n}")},
      {280, 320, " Margine ", Content::of("{line.Margine:n}")},
      {320, 360, "Provvigione", Content::of("{line.Provvigione:n}")},
      {360, 400, " % ", Content::of("{line.Percentuale:n}")},
  };
  // These cells have edges of their own, not the columns': each figure starts at a fixed X after
  // its caption (190, 290, 390). Commission and percentage get no total.
  const auto* totals = new BoxRows(listingTotals({
      totalCell(2, 70, " Totali "),
      totalCell(70, 140, ""),
      totalCell(140, 240, "Acquistato =", 190, "{doc.tcosw}"),
      totalCell(240, 340, "Fatturato =", 290, "{doc.totaw}"),
      totalCell(340, 440, "Margine =", 390, "{doc.tmarw}"),
  }));
  DocumentLayout layout{byItem ? QStringLiteral("Statistiche agente per articolo")
                               : QStringLiteral("Statistiche agente per cliente"),
                        {agentDetailHeader(columns)}, std::nullopt, listingRows(columns), std::nullopt, {totals},
                        450, 650};
  // The totals take ten below the last row's top and a row of 20.
  layout.closingTop = layout.pageHeight - (10 + 20);
  return layout;
}

DocumentLayout makeAgentTotalsLayout() {
  using T = PlacedText;
  const QList<OrderColumn> columns{
      {2, 40, "Cod.Age.", Content::of("{line.Codice:n}")},
      {40, 160, " Agente ", Content::of("{line.Nome}")},
      {160, 240, " Acquistato  ", Content::of("{line.Acquistato}")},
      {240, 320, " Venduto  ", Content::of("{line.Venduto}")},
      {320, 400, " Utile  ", Content::of("{line.Utile}")},
      {400, 445, " Margine ", Content::of("{line.Margine}")},
  };
  // The period only when the run had a first day: both bounds, or the
  // first alone; an open bound never prints as a date.
  static const char* const kBoth = "Periodo dal          {doc.dal}          Al          {doc.al}";
  // The two period texts share one place and their conditions exclude each other, so at most one
  // prints. The blank at 305 has no condition: the line ends even without a period.
  const BoxRow period{RowY::below(5), 20, {
      {2, 300, {T(Place::at(7), 10, Style::Bold, kBoth, End::KeepLine, "doc.dal doc.al", 5),
                T(Place::at(7), 10, Style::Bold, "Periodo dal          {doc.dal}", End::KeepLine, "doc.dal !doc.al", 5)}},
      {300, 445, {T(Place::at(305), 10, Style::Bold, " ", End::LineEnd, nullptr, 5)}},
  }};
  BoxRow headings = orderHeadings(RowY::below(7), 15, 8, columns);
  const auto* header = new BoxRows("times new roman", 3,
                                   {listingTitleRow(" Totali fatturati per Agente "), period, headings},
                                   kListingRowsFrom);
  // From 160 on the cells have the edges of the columns above, so each total stands under its own
  // figures and needs no caption.
  const auto* totals = new BoxRows(listingTotals({
      totalCell(2, 70, " Totali "),
      totalCell(70, 160, ""),
      totalCell(160, 240, "{doc.tcosw}"),
      totalCell(240, 320, "{doc.totaw}"),
      totalCell(320, 400, "{doc.utilew}"),
      totalCell(400, 445, "{doc.tmarw}"),
  }));
  DocumentLayout layout{QStringLiteral("Totali fatturati per agente"), {header}, std::nullopt, listingRows(columns),
                        std::nullopt, {totals}, 450, 650};
  // 650 - (10 + 20) = 620, counted from the height given just before, so a new page height moves
  // it along.
  layout.closingTop = layout.pageHeight - (10 + 20);
  return layout;
}

}  // namespace agent_stats_listing

const DocumentLayout& agentCustomerLayout() {
  static const DocumentLayout layout = agent_stats_listing::makeAgentDetailLayout(false);
  return layout;
}

const DocumentLayout& agentItemLayout() {
  static const DocumentLayout layout = agent_stats_listing::makeAgentDetailLayout(true);
  return layout;
}

const DocumentLayout& agentTotalsLayout() {
  static const DocumentLayout layout = agent_stats_listing::makeAgentTotalsLayout();
  return layout;
}

}  // namespace orva::print
