/*
 * Turns column lists and captions into boxed rows for the order layouts and listings.
 * `orderHeadings` and `orderLineRows` have to be given the same columns, which puts each text
 * under its heading. The customer and money rows are placed relative to the row before them, so a
 * layout has to list its rows in printing order.
 */
#include "print/layouts/OrderParts.h"

namespace orva::print {

BoxRow orderHeadings(RowY y, double height, double size, const QList<OrderColumn>& columns) {
  BoxRow row{y, height, {}};
  for (const OrderColumn& c : columns)
    row.cells << BoxCell{c.left, c.right, {PlacedText(Place::at(c.left + 2), size, Style::Bold, c.heading, End::KeepLine,
                                                      nullptr, 2)}};
  return row;
}

LineRows orderLineRows(const QList<OrderColumn>& columns, double height, double size, int rowsPerPage,
                       std::optional<double> pageBottom, CellText texts) {
  LineRows rows{"times new roman", RowY::step(height), rowsPerPage, {}};
  RowBoxes boxes{{}, height, 2, 5, pageBottom};
  for (const OrderColumn& c : columns) {
    // The box is added before the content is checked, so a column without text still gets its
    // empty cell in every row.
    boxes.cells << CellSpan{c.left, c.right};
    if (!c.content.text) continue;
    const Column column(Place::at(c.left + c.textDx), c.content, size, Bold::Off);
    // With `InsideCell` a text may shrink and then be cut, but a figure only shrinks: 1.234,50 cut
    // at the edge would read as a different amount.
    if (texts == CellText::AsWritten) rows.columns << column;
    else if (c.content.kind == Content::Kind::Text) rows.columns << column.shrinkingThenCut(c.right);
    else rows.columns << column.within(c.right);
  }
  rows.boxes = boxes;
  return rows;
}

// Both texts keep the line open, leaving a later cell of the same row to end it.
BoxCell printDateCell(double left, double right, double dateX, double timeX, double dy) {
  return {left, right,
          {PlacedText(Place::at(dateX), 10, Style::Plain, "{doc.stampadata}", End::KeepLine, nullptr, dy),
           PlacedText(Place::at(timeX), 10, Style::Plain, "{doc.stampaora} {page.npag}", End::KeepLine, nullptr, dy)}};
}

BoxRow orderTitleRow(const char* title) {
  return {RowY::at(25), 20, {
      printDateCell(10, 100, 15, 60, 5),
      {100, 300, {PlacedText(Place::at(105), 14, Style::Bold, title, End::KeepLine, nullptr, 5)}},
      {300, 430, {PlacedText(Place::at(305), 10, Style::Bold, "{company.dscutente:25}", End::LineEnd, nullptr, 5)}},
  }};
}

BoxRow orderCustomerRow(const char* sideCaption) {
  using T = PlacedText;
  return {RowY::below(5), 40, {
      {10, 300, {T(Place::at(15), 10, Style::Bold, "Cliente      : {party.dsccliente:45}", End::LineEnd, nullptr, 5),
                 T(Place::at(15), 10, Style::Bold, "sede Consegna: {site.desede}                    Tel. {site.telefono1}",
                   End::LineEnd, nullptr, 15),
                 T(Place::at(15), 10, Style::Bold, "Indirizzo    : {site.indirizzo}  {site.citta}", End::LineEnd, nullptr,
                   25)}},
      {300, 430, {T(Place::at(305), 10, Style::Bold, sideCaption, End::LineEnd, nullptr, 5)}},
  }};
}

// Without a `value` the cell holds its caption alone and `valueX` is ignored, as for " Totali " or
// a box to write in.
BoxCell totalCell(double left, double right, const char* caption, double valueX, const char* value) {
  BoxCell cell{left, right, {PlacedText(Place::at(left + 2), 10, Style::Bold, caption, End::KeepLine, nullptr, 2)}};
  if (value) cell.texts << PlacedText(Place::at(valueX), 10, Style::Bold, value, End::KeepLine, nullptr, 2);
  return cell;
}

// `when` governs this row alone, not a money row placed under it.
BoxRow orderQuantityTotals(RowY y, const char* sideCaption, const char* when) {
  return {y, 20,
          {totalCell(10, 40, " Totali "), totalCell(40, 140, "Quantità =", 90, "{doc.totqta:a}"),
           totalCell(140, 240, "Colli =", 190, "{doc.totcolli:a}"), totalCell(240, 430, sideCaption)},
          when};
}

// Steps down 20, the height of the quantity row it follows, and starts at X 40, leaving the space
// under the " Totali " cell (10 to 40) open. The arguments are field templates such as
// {doc.totiva:a}, not amounts.
BoxRow orderMoneyTotals(const char* taxable, const char* discount, const char* net, const char* vat,
                        const char* total) {
  return {RowY::next(20), 20,
          {totalCell(40, 120, "Imponibile =", 90, taxable), totalCell(120, 180, "Sconto =", 150, discount),
           totalCell(180, 270, "Imp.netto= ", 230, net), totalCell(270, 330, "Iva = ", 300, vat),
           totalCell(330, 430, "TOTALE = ", 380, total)}};
}

}  // namespace orva::print
