#pragma once

#include <QPageSize>

namespace orva::print {

struct DocumentLayout;

// The layouts of the company layouts "8" and "9".

// The sheet of the layout "9" continuous forms: 210 x 305 mm.
QPageSize layout9Paper();

// Invoices and credit notes (`prt10c`, `prt10e`): the one A4 sheet of both,
// and the continuous forms of each, whose scope "totals" holds the open
// balance and the parcels (addOpenBalance).
const DocumentLayout& layout89InvoiceSheetLayout();
const DocumentLayout& layout8InvoiceContinuousLayout();
const DocumentLayout& layout9InvoiceContinuousLayout();

}  // namespace orva::print
