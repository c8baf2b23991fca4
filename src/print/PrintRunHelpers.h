#pragma once

#include <QString>

#include "print/DocumentRun.h"

namespace orva {
class Context;
}

namespace orva::print {

struct NoteVatRule;

// A run over the documents `first` to `last` of `tables` of the working
// year and series (`annolav`, `numsel`) of the company, in `layout`; its
// VAT figures and surfaces are still to be named.
DocumentRun rangeRun(Context& ctx, const documents::DocumentTables& tables, const QString& noun, int64_t first,
                     int64_t last, const DocumentLayout& layout, const PrintChoices& choices);

// A run over the invoices and credit notes `first` to `last`, with the VAT
// figures their headers store.
DocumentRun invoiceRun(Context& ctx, int64_t first, int64_t last, const DocumentLayout& layout,
                       const PrintChoices& choices);

// A run over the delivery notes `first` to `last` of the working year and
// series (`annolav`, `numsel`) of the company, in `layout`, with the VAT
// figures of `vat` (none: the layout prints no amounts). Its surfaces are
// still to be named.
DocumentRun noteRun(Context& ctx, int64_t first, int64_t last, const DocumentLayout& layout,
                    const PrintChoices& choices, const NoteVatRule* vat);

// Each document of the run to the printer of this device name; a name the
// system does not list stops the run.
void toPrinter(Context& ctx, DocumentRun& run, const QString& deviceName);

// Runs and tells the user what did not print: no company, the documents
// skipped and why, the failure that stopped the run. True when the run
// went to its end.
bool runAndReport(Context& ctx, const DocumentRun& run, DocumentRunOutcome* outcome = nullptr);

// After an A4 print started from the counter-sale list (`daven` "S"): the
// mark cleared and the list shown again.
void backToCounterSales(Context& ctx);

}  // namespace orva::print
