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

namespace orva::print {

// "TOTALI PER ARTICOLO ", the purchases by item (450 x 650, 50 rows to a
// page): code, description, quantity, average cost, taxable amount, tax,
// total, rate with " %" and supplier, under the supplier (`fornitore`),
// the group (`gruppo`) and the period text (`periodo`); then the totals
// line with the texts of the form's boxes (`totqua`, `totimp`, `totiva`,
// `totale`).
const DocumentLayout& purchasesLayout();

// The ABC purchase list (450 x 650, 50 rows to a page, the page number
// beside the date): code, description, unit, average cost and cost value
// (already rounded to the cent), quantity and group, under "Fornitori:
// TUTTI" and the period text (`periodo`); then the totals line with the
// texts of the form's boxes (`totqua`, `totval`).
const DocumentLayout& abcListLayout();

// "FATTURATO  FORNITORI" across a landscape page (650 x 450): one row per
// supplier with its name and its twelve months, then the months' totals
// (`m01` .. `m12`, as the form's boxes show them).
const DocumentLayout& supplierStatsLayout();

}  // namespace orva::print
