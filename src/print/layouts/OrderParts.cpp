#include "print/layouts/OrderParts.h"

namespace orva::print {

BoxRow orderHeadings(RowY y, double height, double size, const QList<OrderColumn>& columns) {
  BoxRow row{y, height, {}};
  for (const OrderColumn& c : columns)
    row.cells << BoxCell{c.left, c.right, {PlacedText(Place::at(c.left + 2), size, Style::Bold, c.heading, End::KeepLine,
                                                      nullptr, 2)}};
  return row;
}

QList<CellSpan> orderCells(const QList<OrderColumn>& columns) {
  QList<CellSpan> cells;
  for (const OrderColumn& c : columns) cells << CellSpan{c.left, c.right};
  return cells;
}

BoxCell printDateCell(double left, double right, double dateX, double timeX, double dy) {
  return {left, right,
          {PlacedText(Place::at(dateX), 10, Style::Plain, "{doc.stampadata}", End::KeepLine, nullptr, dy),
           PlacedText(Place::at(timeX), 10, Style::Plain, "{doc.stampaora} {page.npag}", End::KeepLine, nullptr, dy)}};
}

BoxCell totalCell(double left, double right, const char* caption, double valueX, const char* value) {
  BoxCell cell{left, right, {PlacedText(Place::at(left + 2), 10, Style::Bold, caption, End::KeepLine, nullptr, 2)}};
  if (value) cell.texts << PlacedText(Place::at(valueX), 10, Style::Bold, value, End::KeepLine, nullptr, 2);
  return cell;
}

}  // namespace orva::print
