#pragma once

namespace orva::print {

struct DocumentLayout;

// "CONTROLLO GIACENZE ", the stock lists' printout (450 x 650, 50 rows to a
// page): code, description, supplier (20 characters), unit, the five
// counters and the stock value of each item as stored; under the title the
// selection (`selezione`) and the page; six totals rows (`totinv`,
// `totacq`, `totres`, `totven`, `totgia`, `totval`), on a new page when the
// last one has no room for them.
const DocumentLayout& stockListLayout();

}  // namespace orva::print
