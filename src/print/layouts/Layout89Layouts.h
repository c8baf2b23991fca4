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

// Delivery notes (`prt11c`, `prt11e`): the one A4 sheet of both, its VAT
// figures from the note's lines (kValuedSheetNoteVat); the continuous form
// of "8" (no figures), and that of "9", whose scope "totals" holds the open
// balance, the parcels (addOpenBalance) and the taxable total of the sale
// lines (addNoteSaleTaxable), its exemption rows from the note's slots
// (kContinuousNoteVat).
const DocumentLayout& layout89NoteSheetLayout();
const DocumentLayout& layout8NoteContinuousLayout();
const DocumentLayout& layout9NoteContinuousLayout();

}  // namespace orva::print
