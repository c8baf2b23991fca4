#pragma once

namespace orva::print {

struct DocumentLayout;

// " STATISTICHE AGENTE ", the van stock's item print (450 x 650, 50 rows
// to a page): code, description, unit, the inventoried, loaded, sold and
// stock quantities in the general number form and the stock value
// (`Valore`, already written as "#,###,##0.000"); under the title the
// period and the carrier's name (`trasportatore`); two totals rows with the
// texts of the form's boxes (`totinv`, `totcar`, `totven`, `totgia`,
// `totval`), on a new page when the last one has no room for them.
const DocumentLayout& vanStockLayout();

}  // namespace orva::print
