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

// " STATISTICHE AGENTE ", one agent's rows (450 x 650, 50 rows to a page)
// by customer (`Numero`, `Clienti`) or by item (`Codice`, `Articolo`),
// then `Acquistato`, `Venduto`, `Margine`, `Provvigione` and `Percentuale`
// as stored; beside the period the agent's name (`agente`); the totals row
// with the texts of the detail's boxes (`tcosw`, `totaw`, `tmarw`).
const DocumentLayout& agentCustomerLayout();
const DocumentLayout& agentItemLayout();
// " Totali fatturati per Agente ", every agent's rows: `Codice`, `Nome`
// and the already written `Acquistato`, `Venduto`, `Utile`, `Margine`; the
// period only when its first day was chosen; the totals row with the texts
// of the form's four boxes (`tcosw`, `totaw`, `utilew`, `tmarw`).
const DocumentLayout& agentTotalsLayout();

}  // namespace orva::print
