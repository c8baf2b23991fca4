#pragma once

#include <QList>

#include "print/blocks/BoxRows.h"
#include "print/blocks/LineRows.h"

namespace orva::print {

// Pieces the supplier-order layouts share: their columns (code,
// description, ordered quantity, unit, delivered quantity, final cost,
// amount, VAT code) between fixed edges, in "TERMINAL".

// The moves of their figures by the integer digits: +2 for one digit, 0,
// -2, -4, -6 for five; six or more keep the move of the figure before.
inline constexpr FieldShifts kSupplierOrderShifts{0,          2,          0,          -2,         -4,        -6,
                                                  kKeepShift, kKeepShift, kKeepShift, kKeepShift, kKeepShift};

// The caption row at `y`: boxes 15 high, captions 8 points bold.
BoxRow supplierOrderHeadings(RowY y);
// The line rows: boxes 15 high between the column edges, the first row of
// a page 20 below where the header leaves the rows and the others 15 apart,
// `rowsPerPage` rows to a page. `columns` are the eight texts, left to
// right, each kept inside its box (set smaller when too wide for it).
LineRows supplierOrderRows(QList<Column> columns, int rowsPerPage);
// The closing of an order with lines: the frame from the last row down to
// 550, the ordered and delivered totals from 550 to 590.
const BoxRows& supplierOrderTotals();

}  // namespace orva::print
