/*
 * Prepares, starts and reports runs that print a range of documents. A print form builds a run
 * with invoiceRun or noteRun, gives it a surface, for instance with toPrinter, and passes it to
 * runAndReport. The run carries callbacks that hold the context by reference, so the context must
 * outlive it.
 */
#include "print/PrintRunHelpers.h"

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "platform/print/PrintDestinations.h"
#include "print/DocumentVat.h"
#include "print/PrintMessages.h"

namespace orva::print {

DocumentRun rangeRun(const documents::DocumentTables& tables, const QString& noun, const documents::DocumentKey& first,
                     int64_t last, const DocumentLayout& layout, const PrintChoices& choices) {
  DocumentRun run;
  // The run keeps the addresses of the tables and of the layout, so both must live until it has
  // ended.
  run.tables = &tables;
  run.noun = noun;
  run.first = first;
  run.first.series = first.series.trimmed();
  run.last = last;
  run.layout = &layout;
  run.choices = choices;
  return run;
}

DocumentRun invoiceRun(Context& ctx, const documents::DocumentKey& first, int64_t last, const DocumentLayout& layout,
                       const PrintChoices& choices) {
  DocumentRun run = rangeRun(documents::kInvoices, QStringLiteral("Fattura"), first, last, layout, choices);
  run.figures = [&ctx](PrintedDocument& doc) {
    // The archive is asked for again at each document, not when the run is built; without one the
    // document's VAT figures are left as they are.
    if (db::Database* data = ctx.dataDb()) doc.vat = invoiceVatFigures(*data, doc);
  };
  return run;
}

DocumentRun noteRun(Context& ctx, const documents::DocumentKey& first, int64_t last, const DocumentLayout& layout,
                    const PrintChoices& choices, const NoteVatRule* vat) {
  DocumentRun run = rangeRun(documents::kDeliveryNotes, QStringLiteral("DDT"), first, last, layout, choices);
  if (vat) {
    // Copied because the callback runs after this function has returned, when the caller's rule
    // may be gone.
    const NoteVatRule rule = *vat;
    run.figures = [&ctx, rule](PrintedDocument& doc) {
      if (db::Database* data = ctx.dataDb()) doc.vat = noteVatFigures(*data, doc, rule);
    };
  }
  return run;
}

void toPrinter(Context& ctx, DocumentRun& run, const QString& wanted) {
  // Chosen before the first document, so a run with no printer in use asks
  // once for all of them.
  const QString deviceName = ctx.printerForPrint(wanted);
  run.surface = [&ctx, deviceName](const PrintedDocument&, QString* refusal) {
    std::shared_ptr<PrintSurface> surface = ctx.destinations().printer(deviceName);
    // A null surface goes back together with its reason, which the caller of the callback reads
    // from `refusal`.
    if (!surface) *refusal = printerRefusal(deviceName);
    return surface;
  };
}

DocumentRunOutcome runOnArchive(Context& ctx, const DocumentRun& run) {
  db::Database* data = ctx.dataDb();
  if (!data) {
    DocumentRunOutcome none;
    none.failure = kWhyNoArchive;
    return none;
  }
  return runDocuments(*data, run);
}

QString failureMessage(const QString& failure) {
  // The sentences are recognised by their whole text, so they must arrive here unchanged; another
  // reason, such as kWhyNoArchive, is put into the general failure message.
  if (failure == kMsgPrinterNotInstalled || failure == kMsgNoPrinterChosen) return failure;
  return kMsgPrintFailed.arg(failure);
}

bool reportRun(Context& ctx, const DocumentRunOutcome& done) {
  if (done.noCompany) {
    ctx.messages().info(kMsgNoCompanyRow);
    return false;
  }
  // Skipped documents are told first and do not by themselves make the result false; a stop or a
  // failure after them still gets its own message.
  if (const QString skipped = skippedMessage(done); !skipped.isEmpty()) ctx.messages().critical(skipped);
  if (done.stopped) {
    ctx.messages().info(kMsgRunStopped.arg(done.printed.size()).arg(done.toDo));
    return false;
  }
  if (!done.failure.isEmpty()) {
    ctx.messages().critical(failureMessage(done.failure));
    return false;
  }
  return true;
}

bool runAndReport(Context& ctx, const DocumentRun& run, DocumentRunOutcome* outcome) {
  const DocumentRunOutcome done = runOnArchive(ctx, run);
  // Handed over before the report, so the caller has the outcome even when the result is false.
  if (outcome) *outcome = done;
  return reportRun(ctx, done);
}

}  // namespace orva::print
