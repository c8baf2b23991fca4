#pragma once

#include <QList>

#include "print/blocks/BoxRows.h"
#include "print/blocks/LineRows.h"

namespace orva::print {

// Pieces the portrait order layouts share.

// A column of a boxed table: its box across, the heading in it, and what a
// line prints in it (at the cell's left + `textDx`; nothing when the
// content's text is null).
struct OrderColumn {
  double left, right;
  const char* heading;
  Content content = Content::of(nullptr);
  double textDx = 2;
};

// The heading row of the columns, `height` high at `y`, its headings bold
// at the cell's left + 2, top + 2.
BoxRow orderHeadings(RowY y, double height, double size, const QList<OrderColumn>& columns);
// The rows of the lines under those columns: boxed cells `height` high, the
// texts 2 below the top in `size` points, the first row 5 below the headings
// and each next `height` lower; a page ends at a count of `rowsPerPage`
// rows or, when `pageBottom` is set, after a row that reaches it.
// How the rows' texts stand in their cells: as the layout writes them (cut
// at the characters its fields name), or kept inside the cell, a text a
// little too wide set smaller and one far too wide cut at the cell's edge,
// as the surface measures it, and a figure set smaller.
enum class CellText { AsWritten, InsideCell };
LineRows orderLineRows(const QList<OrderColumn>& columns, double height, double size, int rowsPerPage,
                       std::optional<double> pageBottom, CellText texts = CellText::AsWritten);
// The first cell of the title rows: the print's date and, at `timeX`, its
// time and the page number (10 points, plain).
BoxCell printDateCell(double left, double right, double dateX, double timeX, double dy);
// The title row of the order and the quote at the top of the page: the
// date cell, `title` in 14 points bold, the company's name cut to 25.
BoxRow orderTitleRow(const char* title);
// The customer's box under the title (name, delivery site with its phone,
// its address) and beside it a box headed `sideCaption` for handwriting.
BoxRow orderCustomerRow(const char* sideCaption);
// A boxed total: its caption at the cell's left + 2 and, when it has one,
// its value at `valueX`, both top + 2, 10 points bold.
BoxCell totalCell(double left, double right, const char* caption, double valueX = 0, const char* value = nullptr);
// The first totals row: the quantities, the packages and a box headed
// `sideCaption` for handwriting.
BoxRow orderQuantityTotals(RowY y, const char* sideCaption, const char* when = nullptr);
// The money totals row of the order print and its print form.
BoxRow orderMoneyTotals(const char* taxable, const char* discount, const char* net, const char* vat,
                        const char* total);

}  // namespace orva::print
