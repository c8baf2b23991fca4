#pragma once

#include <QString>

#include "print/DocumentRun.h"

namespace orva {
class Context;
}

namespace orva::print {

struct NoteVatRule;

// A run over the documents of `tables` from `first` to the number `last`
// of its company, year and numbering series (what the print form holds:
// its opening's, as its boxes may have changed them), in `layout`; its VAT
// figures and surfaces are still to be named.
DocumentRun rangeRun(const documents::DocumentTables& tables, const QString& noun, const documents::DocumentKey& first,
                     int64_t last, const DocumentLayout& layout, const PrintChoices& choices);

// A run over the invoices and credit notes from `first` to the number
// `last`, with the VAT figures their headers store.
DocumentRun invoiceRun(Context& ctx, const documents::DocumentKey& first, int64_t last, const DocumentLayout& layout,
                       const PrintChoices& choices);

// A run over the delivery notes from `first` to the number `last`, in
// `layout`, with the VAT figures of `vat` (none: the layout prints no
// amounts). Its surfaces are still to be named.
DocumentRun noteRun(Context& ctx, const documents::DocumentKey& first, int64_t last, const DocumentLayout& layout,
                    const PrintChoices& choices, const NoteVatRule* vat);

// Each document of the run to the printer of the device name `wanted`, or
// with none named to the printer in use, asked for when there is none
// (Context::printerForPrint); a name the system does not list, or none
// chosen, stops the run.
void toPrinter(Context& ctx, DocumentRun& run, const QString& wanted);

// Runs `run` on the archive: what it printed, skipped and why it stopped;
// without an archive nothing runs and the outcome's failure says so.
DocumentRunOutcome runOnArchive(Context& ctx, const DocumentRun& run);

// Tells the user what a run did not print: no company, the documents
// skipped and why, a stop, the failure that stopped it. True when the run
// went to its end.
bool reportRun(Context& ctx, const DocumentRunOutcome& done);

// Runs, keeps the last document printed and reports.
bool runAndReport(Context& ctx, const DocumentRun& run, DocumentRunOutcome* outcome = nullptr);

// What the user is told of a failure that stopped a run: the destination's
// own sentence (no printer chosen, a printer no longer installed) or the
// print's failure with its reason.
QString failureMessage(const QString& failure);

}  // namespace orva::print
