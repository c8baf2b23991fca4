/*
 * Describes the stock-check listing: title and count type, headings, boxed item rows, and totals
 * at the foot of the page. One column list feeds both the headings and the rows, so their edges
 * stay aligned when a column moves. Nothing is calculated here; the templates name line, doc,
 * company and page fields that are filled in at print time. The layout is built once and then
 * shared.
 */
#include "print/DocumentLayout.h"
#include "print/layouts/ListingParts.h"
#include "print/layouts/StockLayouts.h"

namespace orva::print {

namespace inventory_control_listing {

// Condition that limits a cell or column to item rows; rows of another tipo print without them.
constexpr const char* kItemRow = "line.tipo=A";

// The layout refers to its header and totals by pointer, so both are created with new and outlive
// this call.
DocumentLayout makeInventoryControlLayout() {
  using T = PlacedText;
  const QList<OrderColumn> columns{
      {10, 50, "Codice", Content::of("{line.Codice}")},
      {50, 180, " Descrizione", Content::of("{line.Descrizione}")},
      {180, 200, "U.M.", Content::of("{line.UM}")},
      {200, 220, "Imb.", Content::of("{line.Imballo}")},
      {220, 250, "Picking", Content::of("{line.Picking}")},
      {250, 290, "Inventario", Content::of("{line.Q_Inv:n}")},
      {290, 330, "Giacenza", Content::of("{line.Q_Gia:n}")},
      {330, 370, "Sbilancio", Content::of("{line.Sbilancio:n}")},
      {370, 430, "EAN", Content::of("{line.ean}")},
  };
  const BoxRow title{RowY::at(25), 20, {
      {10, 100, {T(Place::at(35), 10, Style::Plain, "{doc.stampadata}", End::KeepLine, nullptr, 5)}},
      {100, 300, {T(Place::at(120), 14, Style::Bold, "CONTROLLO GIACENZE ", End::KeepLine, nullptr, 5)}},
      {300, 430, {T(Place::at(305), 10, Style::Bold, "{company.dscutente:25}", End::LineEnd, nullptr, 5)}},
  }};
  // The page number follows the count type directly and depends on doc.pagine.
  const BoxRow countType{RowY::below(5), 20, {
      {10, 300, {T(Place::at(15), 12, Style::Bold, " ", End::KeepLine, nullptr, 5)}},
      {300, 430, {T(Place::at(305), 12, Style::Bold, "{doc.conteggio}", End::KeepLine, nullptr, 5),
                  T(Place::after(0), 12, Style::Bold, " Pag. {page.npag}", End::KeepLine, "doc.pagine", 5)}},
  }};
  // The count type's line ends and an empty line follows before the headings.
  const auto* header = new BoxRows("times new roman", 3,
                                   {title, countType, orderHeadings(RowY::next(40), 15, 8, columns)}, 0);

  LineRows rows{"times new roman", RowY::step(10), 50, {}};
  RowBoxes boxes{{}, 10, 2, 15, std::nullopt};
  // Each text starts 2 inside its cell: the column from 10 to 50 prints at 12.
  for (const OrderColumn& c : columns) {
    boxes.cells << CellSpan{c.left, c.right, kItemRow};
    rows.columns << Column(Place::at(c.left + 2), c.content, 8, Bold::Off, kItemRow);
  }
  // The one column for rows of tipo R, starting at 12 like the first item column.
  rows.columns << Column(Place::at(12), Content::of("{line.riserve}"), 8, Bold::Off, "line.tipo=R");
  // Assigned after the loop because this copies the boxes; cells added later would be missing.
  rows.boxes = boxes;

  const auto* totals = new BoxRows(listingTotals({
      totalCell(10, 100, "Nr.refer.", 60, "{doc.referenze}"),
      totalCell(100, 200, "Inventariati =", 150, "{doc.totinv}"),
      totalCell(200, 300, "Giacenza =", 250, "{doc.totgia}"),
      totalCell(300, 400, "Sbilancio =", 350, "{doc.totdif}"),
  }));
  // Not const, since closingTop is derived below from the layout's own pageHeight.
  DocumentLayout layout{QStringLiteral("Controllo inventario"), {header}, std::nullopt, rows, std::nullopt,
                        {totals}, 450, 650};
  // The totals take ten below the last row and a row of 20.
  layout.closingTop = layout.pageHeight - (10 + 20);
  return layout;
}

}  // namespace inventory_control_listing

const DocumentLayout& inventoryControlLayout() {
  static const DocumentLayout layout = inventory_control_listing::makeInventoryControlLayout();
  return layout;
}

}  // namespace orva::print
