#pragma once

#include "print/DocumentLayout.h"

namespace orva::print {

// The counter-invoice as its entry form prints it: on a 450 x 650 page,
// the print date, the title with its number and date, the company, the
// supplier and its invoice, the boxed headings; one boxed row per line,
// 42 a page, its goods discount among its figures; on the last page the
// totals of the ordered and received quantities and amounts and, once it
// is confirmed, the figures it was confirmed with (its VAT summary,
// transport, discounts, rounding and totals), on a page of their own when
// the rows reach them.
const DocumentLayout& counterInvoiceLayout();

// What the print reads of the counter-invoice besides its stored lines:
// the header's texts as the entry form shows them and its stored charges
// ("doc"; "confermata" filled once confirmed), its stored VAT summary and
// totals ("vat"), and the totals computed from the stored lines ("totals").
inline constexpr const char* kCounterInvoicePrintHeaderFields[] = {
    "oggi", "numero", "data",   "ditta",   "fornitore", "indirizzo", "cap",  "citta",
    "prov", "fatfor", "datfat", "confermata", "spese",  "sconto1",   "sconto2", "arro"};
inline constexpr const char* kCounterInvoicePrintTotalsFields[] = {"totco", "imp1", "iva1", "tot1",
                                                                   "qco",   "imp2", "iva2", "tot2"};

}  // namespace orva::print
