#pragma once

namespace orva::print {

struct DocumentLayout;

// Who prints the monthly delivery sheet: its entry form, or the batch that
// has just made it. The batch's copy keeps its own texts: the number line
// spaced by blanks, "   I D E M " for a sheet on the customer's own
// address, the site's address and town on lines of their own, the route's
// code over a "---" mark and the stop's place, " LOTTO " and " FIRMA "
// headings, the lot column left for the hand, and "AZIENDA AGRICOLA" over
// the brand of a company that states no kind of firm.
enum class SheetPrinter { Entry, Batch };

// The monthly delivery sheet (450 x 655): the title block with the firm's
// egg traceability codes, the letterhead, the sheet's number, month and
// year, the vehicles, the customer, site and route boxes and the boxed
// headings of the nine columns, the lot and the signature; a boxed row per
// day, the totals and the customer's note.
const DocumentLayout& deliverySheetLayout(SheetPrinter printer = SheetPrinter::Entry);

// The list of sheets as the sheet list prints it (450 x 650): date, title
// and company, the period, the boxed headings; fifty sheets a page, the
// count of the sheets under them.
const DocumentLayout& sheetListLayout();

// What the four-column sheet prints in its day rows: the quantities and
// lots the sheet holds with their totals, or the day numbers alone on a
// form to be filled in by hand (every total "0").
enum class SheetContent { Filled, Blank };

// The four-column sheet, one page (450 x 655): the title block with the
// legal reference, the company's letterhead, number, month and year, the
// customer, site and route boxes, the heading band (the customer's own
// three heading lines over eight columns, the vehicle's plate, the
// signatures); a boxed row per day, the totals row and the customer's note.
const DocumentLayout& genericSheetLayout(SheetContent content);

}  // namespace orva::print
