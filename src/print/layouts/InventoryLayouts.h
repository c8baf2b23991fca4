#pragma once

namespace orva::print {

struct DocumentLayout;

// An inventory on A4 sheets, as the inventory print form prints it.
const DocumentLayout& inventorySheetLayout();

// " ELENCO INVENTARI", the inventory list: number, date, the kind, an empty
// site column, taxable amount, VAT and total as plain numbers, the type;
// the period with both its sides, an open one empty; the sums of the rows
// (`totimp`, `totiva`, `totale`).
const DocumentLayout& inventoryListLayout();

}  // namespace orva::print
