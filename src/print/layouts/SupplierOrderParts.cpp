/*
 * Builds the pieces that supplier-order layouts have in common: a caption row, boxed line rows and
 * the two totals rows. The nine edges make eight boxes, and the captions repeat the same numbers,
 * so the two lists must change together. Callers supply the texts and the rows per page, and take
 * the totals block by address.
 */
#include "print/layouts/SupplierOrderParts.h"

#include "print/layouts/OrderParts.h"

namespace orva::print {

namespace supplier_order_parts {

const QList<double>& columnEdges() {
  static const QList<double> edges{10, 60, 200, 240, 260, 310, 360, 420, 440};
  return edges;
}

}  // namespace supplier_order_parts

BoxRow supplierOrderHeadings(RowY y) {
  static const QList<OrderColumn> captions{
      {10, 60, "Codice"},       {60, 200, " Descrizione"}, {200, 240, "Q.tà Ord."}, {240, 260, "U.M."},
      {260, 310, "Q.tà cons."}, {310, 360, "Costo fin."},  {360, 420, " Importo"},  {420, 440, "Iva"},
  };
  return orderHeadings(y, 15, 8, captions);
}

LineRows supplierOrderRows(QList<Column> columns, int rowsPerPage) {
  // Each text inside its box: a figure its move would start in the box
  // before starts in its own, and a code or a figure too wide for it is set
  // smaller.
  const QList<double>& edges = supplier_order_parts::columnEdges();
  // Text k is held between its left edge and one unit short of the right one, so the ordered
  // quantity gets 200 to 239. The list came by value, so the caller's columns stay as they are.
  for (qsizetype k = 0; k < columns.size() && k + 1 < edges.size(); ++k)
    columns[k] = columns.at(k).inside(edges.at(k), edges.at(k + 1) - 1);
  return {"TERMINAL", RowY::step(15), rowsPerPage, std::move(columns), RowBoxes::between(edges, 15, 2, 20)};
}

const BoxRows& supplierOrderTotals() {
  // All three rows need `doc.righe#`, so an order without lines gets neither frame nor totals.
  static const BoxRows totals("TERMINAL", 1, {
      BoxRow{RowY::below(0), 0, {{10, 440, {}}}, "doc.righe#", 550.0},
      BoxRow{RowY::at(550), 20,
             {totalCell(10, 70, "Ordinato"), totalCell(70, 140, "Q.tà =", 110, "{doc.ordqta}"),
              totalCell(140, 240, "Imp.=", 190, "{doc.ordimp}"), totalCell(240, 340, "Iva =", 290, "{doc.ordiva}"),
              totalCell(340, 440, " Totale =", 390, "{doc.ordtot}")},
             "doc.righe#"},
      BoxRow{RowY::at(570), 20,
             {totalCell(10, 70, "Consegnato"), totalCell(70, 140, "Q.tà =", 110, "{doc.conqta}"),
              totalCell(140, 240, "Imp. =", 190, "{doc.conimp}"), totalCell(240, 340, "Iva =", 290, "{doc.coniva}"),
              totalCell(340, 440, " Totale =", 390, "{doc.contot}")},
             "doc.righe#"},
  });
  return totals;
}

}  // namespace orva::print
