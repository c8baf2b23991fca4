#pragma once

#include <QList>

#include "print/blocks/BoxRows.h"
#include "print/blocks/LineRows.h"

namespace orva::print {

// Pieces the portrait order layouts share.

// A column of a boxed table: its box across and the heading in it.
struct OrderColumn {
  double left, right;
  const char* heading;
};

// The heading row of the columns, `height` high under the row before
// (`y`), its headings bold at the cell's left + 2, top + 2.
BoxRow orderHeadings(RowY y, double height, double size, const QList<OrderColumn>& columns);
// The boxes of a line row under those columns.
QList<CellSpan> orderCells(const QList<OrderColumn>& columns);
// The first cell of the title rows: the print's date and, at `timeX`, its
// time and the page number (10 points, plain).
BoxCell printDateCell(double left, double right, double dateX, double timeX, double dy);
// A boxed total: its caption at the cell's left + 2 and, when it has one,
// its value at `valueX`, both top + 2, 10 points bold.
BoxCell totalCell(double left, double right, const char* caption, double valueX = 0, const char* value = nullptr);

}  // namespace orva::print
