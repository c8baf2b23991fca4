#pragma once

namespace orva::print {

struct DocumentLayout;

// The monthly delivery sheet as its entry form prints it (450 x 655): the
// title block with the firm's egg traceability codes, the letterhead, the
// sheet's number, month and year, the vehicles, the customer, site and
// route boxes and the boxed headings of the nine columns, the lot and the
// signature; a boxed row per day, the totals and the customer's note.
const DocumentLayout& deliverySheetLayout();

// The list of sheets as the sheet list prints it (450 x 650): date, title
// and company, the period, the boxed headings; fifty sheets a page, the
// count of the sheets under them.
const DocumentLayout& sheetListLayout();

}  // namespace orva::print
