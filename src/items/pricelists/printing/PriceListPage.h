#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "items/pricelists/printing/PriceListPrint.h"
#include "items/pricelists/printing/PriceListRows.h"

namespace orva {
class PrintSurface;
}

namespace orva::items {

// The page of the price-list prints: a logical page 450 wide and 650 high,
// a three-band header ruled with thick lines (date and page, title and
// company; list; column headings), then rows of ruled cells 12 units high.
// Pages break by the vertical position a row reaches, not by a count.

inline constexpr double kPriceListPageWidth = 450;
inline constexpr double kPriceListPageHeight = 650;

// Drawing state shared by a print's body and its page header, in whole
// units: the page number, the top `y` and bottom `y2` of the current row or
// band, and the top of the column-heading band of the current page.
struct PriceListDrawState {
  int page = 0;
  int y = 0;
  int y2 = 0;
  int headingTop = 0;
};

struct PriceListColumn {
  int x1;
  int x2;
  QString heading;
};

// What tells the two prints' headers apart.
struct PriceListHeaderStyle {
  int top;                        // where the header starts
  int topLayout8;                 // the same for the company layout "8"
  QString title;                  // in the middle rectangle of the first band
  QString titleFont;              // kept for the rest of the print
  int headingGap;                 // from the list band to the column headings
  int headingHeight;
  QList<PriceListColumn> columns;
  bool feedAfterHeadings;         // one text line between headings and the first row
};

// Prints one page header and counts the page; the position ends below the
// column headings (a text line further down when the style feeds one).
void drawPriceListHeader(PrintSurface& surface, const PriceListHeaderStyle& style, const PriceListHeading& heading,
                         PriceListDrawState& state);

// The pages of one print: the page set-up and the first header, further
// pages with their header, and the end of the job. A row that reaches the
// page limit owes a new page, started only when something comes to draw on
// it, so a print never ends on a page holding only the header.
class PriceListPages {
 public:
  // Sets the page up and prints the first header.
  PriceListPages(PrintSurface& surface, const PriceListHeaderStyle& style, const PriceListHeading& heading,
                 const QString& documentName);

  PriceListDrawState state;
  // The position at or beyond which a row is followed by a new page.
  int limit() const { return limit_; }

  // Starts a new page: its header, then the position at the bottom of its
  // column headings.
  void newPage();
  // A row reached the limit: the next thing drawn goes on a new page.
  void owePage() { owed_ = true; }
  bool pageOwed() const { return owed_; }
  // Starts the owed page, when one is owed.
  void payOwedPage();
  // Ends the job and says so in `result` (pages sent, or the printer's
  // complaint).
  void finish(PriceListPrint& result);

 private:
  PrintSurface& surface_;
  const PriceListHeaderStyle& style_;
  const PriceListHeading& heading_;
  int limit_;
  bool owed_ = false;
};

// The body of a price-list print: the rows of `selection` on pages of
// `style`, or Empty, with nothing started, when it has none. For each row,
// after the page it is owed, `printRow(pages, row, groupStarts, result)`
// draws it, told whether a new goods group starts there (a list ordered by
// group); it returns false to end the print after that row. The job then
// ends and `result` says how.
template <typename PrintRow>
PriceListPrint printPriceListRows(PrintSurface& surface, db::Database& data, const PriceListSelection& selection,
                                  const PriceListHeaderStyle& style, const PriceListHeading& heading,
                                  const QString& documentName, PrintRow printRow) {
  PriceListPrint result;
  PriceListRows rows(data, selection);
  if (rows.atEnd()) {
    result.outcome = PriceListPrint::Outcome::Empty;
    return result;
  }
  PriceListPages pages(surface, style, heading, documentName);
  const bool groupHeadings = selection.order == PriceListOrder::Group;
  QString lastGroup(45, u' ');
  for (; !rows.atEnd(); rows.next()) {
    const ListPrintRow row = rows.current();
    pages.payOwedPage();
    const bool groupStarts = groupHeadings && row.group != lastGroup;
    lastGroup = row.group;
    if (!printRow(pages, row, groupStarts, result)) break;
  }
  pages.finish(result);
  return result;
}

// The current vertical position as a whole unit, halves to even.
int priceListRowY(const PrintSurface& surface);

// The position at or beyond which a row is followed by a new page.
int priceListPageLimit(bool layout8);

// A ruled cell from (x1, y) to (x2, y2) with `text` at (textX, y + 2); the
// text is not cut to the cell and the position stays after it on its line.
void priceListCell(PrintSurface& surface, int x1, int y, int x2, int y2, const QString& text, double textX);

// A goods-group heading across the page: a box 15 units high from `y`, the
// group in 12 points bold. The size stays 12, bold goes off.
void priceListGroupHeading(PrintSurface& surface, int y, const QString& group);

// `value` formatted with `pattern` and right-aligned in `width` characters
// by blanks on the left. A longer amount is printed whole.
QString priceListNumberText(const Decimal& value, const QString& pattern, int width);

// The number of characters of the integer part of `value` (the largest whole
// number not above it, sign included): 5,5 has 1, -0,5 has 2.
int priceListIntegerLength(const Decimal& value);

// The margin of `price` over `cost`, percent of the price: the fraction
// rounded to 4 decimals (halves to even), times 100; 0 for a price of 0.
// Price 2 and cost 1,9997 give 0,02 (the fraction 0,00015 rounds to 0,0002).
Currency priceListMargin(const Decimal& price, const Decimal& cost);

}  // namespace orva::items
