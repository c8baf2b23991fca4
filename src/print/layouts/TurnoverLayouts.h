#pragma once

namespace orva::print {

struct DocumentLayout;

// The turnover by item (450 x 650, 50 rows to a page): the title of the
// documents counted (`titolo`) with the print's date and page, the
// company; "Fornitori: TUTTI", the group (`gruppo`) and the period
// (`periodo`); code, description, quantity, average cost, cost value,
// average price, sale value, margin and supplier, each as the list gives
// it; the totals row with the texts of the list's boxes (`totqua`,
// `totcos`, `totven`, `ricmed`), on a page of its own when the last one is
// full.
const DocumentLayout& turnoverLayout();

}  // namespace orva::print
