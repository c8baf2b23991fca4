#pragma once

namespace orva::print {

struct DocumentLayout;

// The supplier's delivery note recorded on an order, portrait (450 x 650):
// the print's date, the note's number and date, the company, the supplier
// and the order's references, boxed rows of the delivered goods (10 high,
// 12 apart) and, at Y 550 of the last page, the quantity and the sum of
// the rows' amounts. A row that would reach the totals row goes to a new
// page, so the totals never print over rows.
const DocumentLayout& supplierNotePrintLayout();

}  // namespace orva::print
