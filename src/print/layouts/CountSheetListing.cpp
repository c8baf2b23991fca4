/*
 * Lays out the stock count list: a boxed title with column headings, up to 35 ruled rows to a
 * page, and a closing row of totals. Each row's kind and whether it has a barcode decide which
 * cells are ruled and filled. The layout is assembled once, on first use, and then shared.
 */
#include "print/DocumentLayout.h"
#include "print/layouts/ListingParts.h"
#include "print/layouts/StockLayouts.h"

namespace orva::print {

namespace count_sheet_listing {

constexpr const char* kItemRow = "line.tipo=A";
constexpr const char* kFurtherBarcode = "line.tipo=E";
// This condition and the next are opposites, so each row takes exactly one of the two sets of
// right-hand boxes.
constexpr const char* kWithBarcode = "line.eanare";
constexpr const char* kWithoutBarcode = "!line.eanare";

DocumentLayout makeCountSheetLayout() {
  using T = PlacedText;
  const BoxRow title{RowY::at(25), 20, {
      {10, 100, {T(Place::at(35), 10, Style::Plain, "{doc.stampadata}", End::KeepLine, nullptr, 5)}},
      {100, 300, {T(Place::at(105), 14, Style::Bold, "LISTA ARTICOLI PER INVENTARIO", End::KeepLine, nullptr, 2)}},
      {300, 420, {T(Place::at(305), 10, Style::Bold, "{company.dscutente:25}", End::KeepLine, nullptr, 5)}},
      {420, 440, {T(Place::at(425), 10, Style::Bold, "{page.npag}", End::LineEnd, nullptr, 5)}},
  }};
  // These edges repeat those of the row boxes below; change both together or the headings no
  // longer stand over their cells.
  const QList<OrderColumn> headings{
      {10, 90, "Codice"},   {90, 220, " Descrizione"}, {220, 235, "UM"},   {235, 255, "IMB"},
      {255, 310, "Fornitore"}, {310, 340, "Giac."},    {340, 400, " EAN"}, {400, 440, "Quantità"},
  };
  // The layout stores this block by pointer, so it must outlive this function, as must the totals.
  const auto* header = new BoxRows("times new roman", 3, {title, orderHeadings(RowY::below(15), 15, 8, headings)}, 0);

  LineRows rows{"times new roman", RowY::step(15), 35, {}};
  rows.continues = kFurtherBarcode;
  // The first row of a page stands 5 below the headings.
  RowBoxes boxes{{
                     {10, 90, kItemRow}, {90, 220, kItemRow}, {220, 235, kItemRow}, {235, 255, kItemRow},
                     // A further barcode's row closes its left edge with a rule.
                     {10, 10, kFurtherBarcode},
                     {255, 310},
                     {310, 340, kWithBarcode}, {340, 400, kWithBarcode}, {400, 440, kWithBarcode},
                     {310, 350, kWithoutBarcode},
                 },
                 15, 2, 20, std::nullopt};
  rows.boxes = boxes;
  // Item cells print on item rows only, so a further barcode's row shows just supplier, stock and
  // EAN. The 400-440 box has no column: the counted quantity stays blank.
  rows.columns = {
      Column(Place::at(12), Content::of("{line.Codice}"), 10, Bold::Off, kItemRow),
      Column(Place::at(92), Content::of("{line.Descrizione}"), 10, Bold::Off, kItemRow),
      Column(Place::at(222), Content::of("{line.UM}"), 10, Bold::Off, kItemRow),
      Column(Place::at(237), Content::of("{line.Imballo}"), 10, Bold::Off, kItemRow),
      Column(Place::at(257), Content::of("{line.desfor:17}"), 8, Bold::Off, kWithBarcode),
      Column(Place::at(312), Content::of("{line.egia:n}"), 8, Bold::Off, kWithBarcode),
      Column(Place::at(342), Content::of("{line.eanare}"), 8, Bold::Off, kWithBarcode),
  };

  const auto* totals = new BoxRows("times new roman", 1, {BoxRow{RowY::step(20), 20, {
      {10, 70, {T(Place::at(12), 10, Style::Bold, " Totali ", End::KeepLine, nullptr, 2)}},
      {70, 255, {T(Place::at(75), 10, Style::Bold, "Articoli =", End::KeepLine, nullptr, 5),
                 T(Place::at(140), 10, Style::Bold, "{doc.articoli}", End::KeepLine, nullptr, 2)}},
      {255, 440, {T(Place::at(260), 10, Style::Bold, "Quantità =", End::KeepLine, nullptr, 5),
                  T(Place::at(325), 10, Style::Bold, "{doc.quantita}", End::KeepLine, nullptr, 2)}},
  }}});
  // closingTop is set after construction because it derives from pageHeight: 650 - (20 + 20) =
  // 610.
  DocumentLayout layout{QStringLiteral("Lista articoli per inventario"), {header}, std::nullopt, rows, std::nullopt,
                        {totals}, 450, 650};
  // The totals stand 20 below the last row's top, 20 high.
  layout.closingTop = layout.pageHeight - (20 + 20);
  return layout;
}

}  // namespace count_sheet_listing

const DocumentLayout& countSheetLayout() {
  // Initialised on the first call only, so the blocks made with new are allocated once and every
  // caller gets the same object.
  static const DocumentLayout layout = count_sheet_listing::makeCountSheetLayout();
  return layout;
}

}  // namespace orva::print
