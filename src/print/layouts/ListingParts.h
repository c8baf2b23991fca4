#pragma once

#include <QList>

#include "print/DocumentLayout.h"
#include "print/blocks/BoxRows.h"
#include "print/layouts/OrderParts.h"

namespace orva::print {

// Pieces the boxed list printouts share (450 x 650, 50 rows to a page): the
// lists of delivery notes, invoices, checked documents, counter sales,
// customer orders and supplier documents.

// When the period row prints the selection's dates.
enum class ListingPeriod {
  // Only when the selection has a first date: "Dal" with it, and "Al" with
  // the last date when there is one.
  FromFirstDate,
  // Always "Dal" and "Al", each with its date; a side the selection left
  // open prints empty.
  BothSides,
};

// The title row at y 25, 20 high: the print's date (10 points) in 2 to 100,
// `title` (14 points bold) in 100 to 300, the company's name cut to 25
// (10 points bold) in 300 to 445, ending the line.
BoxRow listingTitleRow(const char* title);
// The period row, 5 below the line the title ended, 20 high: "Dal", the
// selection's first date and "Al" with its last, in 2 to 300 as `period`
// says; in 300 to 445 `side` (empty unless given), ending the line.
BoxRow listingPeriodRow(ListingPeriod period = ListingPeriod::FromFirstDate, const char* side = " ");
// Where the line rows of a listing count from: 5 below the top of its
// 15-high column headings, the first row 15 further. A totals row that
// falls alone on a new page (the last row filled the page before) stands
// 10 below there, under the headings rather than over their lower edge.
inline constexpr double kListingRowsFrom = 5;
// The page header: title, period and the columns' headings 15 high in 8
// points bold, 5 below the period; the rows count from kListingRowsFrom.
BoxRows listingHeader(const char* title, const QList<OrderColumn>& columns,
                      ListingPeriod period = ListingPeriod::FromFirstDate);
// The rows under those columns: 10 high, the first 20 below the headings'
// top (for a header leaving kListingRowsFrom), texts in 8 points 2 below
// the top, 50 to a page; the texts as `texts` says (OrderParts.h).
LineRows listingRows(const QList<OrderColumn>& columns, CellText texts = CellText::AsWritten);
// The same rows in the small fixed-pitch type (TERMINAL, 5 points) of the
// wide statistics lists, where 8-point texts would run into the next column;
// the texts as `texts` says.
LineRows smallListingRows(const QList<OrderColumn>& columns, CellText texts = CellText::AsWritten);
// The totals row 10 below the top of the last row (the bottom of the last
// row, or of the headings when the page holds no row), 20 high, its cells
// in 10 points bold on line width 1.
BoxRows listingTotals(const QList<BoxCell>& cells);
// The totals row of the lists of amounts: "Imponibile =", " Iva  =" and
// "Totale =" with the header's `totimp`, `totiva` and `totale`, each value
// 50 into its box.
BoxRows listingAmountTotals();

// The figures of the lists of amounts, moved by the characters of their
// integer part: 1 character 2 to the right, each one more 2 to the left.
inline constexpr FieldShifts kListingFieldShifts{2, 2, 0, -2, -4, -6, -8, -10, -12, -14, -16};

// The rows' texts under `columns` (orderLineRows) each inside its cell: one
// too wide for it is set smaller.
void keepInsideCells(LineRows& rows, const QList<OrderColumn>& columns);

// The master-data listings (450 x 650, "courier new"): one master table as
// a ruled table, one 20-high row per record under a header repeated on
// every page.

// The header of a master-data listing: at (10, 20) the print's date in 10
// points, then `indent` blanks of the 14-point bold title and the title on
// the date's line; an empty line; the columns' headings (8 points bold) in
// boxes 20 high on line width 3, 5 below. `secondHeadings` print without
// boxes 10 below the headings, for the listings of two-line rows.
QList<const PageBlock*> masterListingHeader(const char* title, int indent, const QList<OrderColumn>& columns,
                                            const QList<PlacedText>& secondHeadings = {});
// A master-data listing: `header` on every page, the rows under `columns`
// (20 high, 8 points, the first right under the headings) and the
// `secondLine` columns 10 below each row's first line; `rowsPerPage` rows
// a page. A page filled by the last row is not followed by a header-only
// page.
DocumentLayout masterListingLayout(const char* name, QList<const PageBlock*> header,
                                   const QList<OrderColumn>& columns, int rowsPerPage,
                                   const QList<Column>& secondLine = {});

}  // namespace orva::print
