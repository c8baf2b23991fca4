/*
 * Defines the printed stock list as one layout: a boxed header, a row of cells per item and a
 * closing block of six totals. A single column list feeds both the headings and the item cells, so
 * the two stay aligned. The layout is assembled once, on the first call of `stockListLayout`, and
 * holds placeholders that are filled from the lines, the document and the page when printing.
 */
#include "print/DocumentLayout.h"
#include "print/layouts/ListingParts.h"
#include "print/layouts/StockLayouts.h"

namespace orva::print {

namespace stock_listing {

DocumentLayout makeStockListLayout() {
  using T = PlacedText;
  // Each entry gives the left and right edge, the heading and the cell's content. The edges run on
  // without gaps from 10 to 445, so widening one column means narrowing another. The supplier is
  // limited to 20 characters by ":20".
  const QList<OrderColumn> columns{
      {10, 70, "Codice", Content::of("{line.Codice}")},
      {70, 170, " Descrizione", Content::of("{line.Descrizione}")},
      {170, 245, "Fornitore", Content::of("{line.Fornitore:20}")},
      {245, 260, "UM", Content::of("{line.UM}")},
      {260, 290, "Q_Inv", Content::of("{line.Q_Inv:n}")},
      {290, 320, "Q_Acq", Content::of("{line.Q_acq:n}")},
      {320, 345, "Q_Res", Content::of("{line.Q_res:n}")},
      {345, 375, "Q_Ven", Content::of("{line.Q_ven:n}")},
      {375, 405, "Q_Gia", Content::of("{line.Q_gia:n}")},
      {405, 445, "Valore", Content::of("{line.Valore:n}")},
  };
  const BoxRow selection{RowY::below(5), 20, {
      {10, 300, {T(Place::at(15), 10, Style::Bold, "{doc.selezione}", End::KeepLine, nullptr, 5)}},
      {300, 445, {T(Place::at(350), 10, Style::Bold, "Pagina:     {page.npag:n}", End::LineEnd, nullptr, 5)}},
  }};
  // The header and the totals are allocated here and the layout keeps pointers to them, so they
  // must live as long as it does. Each call would allocate a new pair, which is why the function
  // is called through the static in `stockListLayout`.
  const auto* header = new BoxRows("times new roman", 3,
                                   {listingTitleRow("CONTROLLO GIACENZE "), selection,
                                    orderHeadings(RowY::below(5), 15, 8, columns)},
                                   kListingRowsFrom);
  const auto total = [](RowY y, const char* caption, const char* value) {
    using TT = PlacedText;
    return BoxRow{y, 15, {
        {260, 345, {TT(Place::at(262), 10, Style::Bold, caption, End::KeepLine, nullptr, 2)}},
        {345, 445, {TT(Place::at(347), 10, Style::Bold, value, End::KeepLine, nullptr, 2)}},
    }};
  };
  // The first row steps down 10 and the others follow 15 apart, which is the space `closingTop`
  // reserves: 650 - (10 + 6 * 15) = 550. Adding or removing a total means changing the 6 in that
  // sum, or the block could run off the page or move to a new one too early.
  const auto* totals = new BoxRows("times new roman", 1, {
      total(RowY::step(10), " Totale Inventario", "{doc.totinv}"),
      total(RowY::next(15), " Totale Acquisti", "{doc.totacq}"),
      total(RowY::next(15), " Totale Resi", "{doc.totres}"),
      total(RowY::next(15), " Totale Vendite", "{doc.totven}"),
      total(RowY::next(15), " Totale Giacenze", "{doc.totgia}"),
      total(RowY::next(15), " Totale Valore", "{doc.totval}"),
  });
  // A description or supplier longer than its cell is cut at the cell's edge.
  DocumentLayout layout{QStringLiteral("Controllo giacenze"), {header}, std::nullopt,
                        listingRows(columns, CellText::InsideCell),
                        std::nullopt, {totals}, 450, 650};
  // The totals take ten below the last row's top and six rows of 15.
  layout.closingTop = layout.pageHeight - (10 + 6 * 15);
  return layout;
}

}  // namespace stock_listing

const DocumentLayout& stockListLayout() {
  static const DocumentLayout layout = stock_listing::makeStockListLayout();
  return layout;
}

}  // namespace orva::print
