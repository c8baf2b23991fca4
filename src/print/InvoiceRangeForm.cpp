/*
 * Carries a range of invoices from the dialog's fields to the printer. Loading fills the fields,
 * then a derived form calls printSheets or printContinuous, and both end in printRange, which
 * builds the run, prints it with progress and closes the form. The copy count and the document
 * year also go into the shared working state.
 */
#include "print/InvoiceRangeForm.h"

#include <algorithm>

#include <QLineEdit>

#include "app/Context.h"
#include "print/PrintMessages.h"
#include "print/PrintRunHelpers.h"
#include "print/RunProgress.h"

namespace orva::print {

InvoiceRangeForm::InvoiceRangeForm(Context& ctx, const QString& name, const QString& caption,
                                   const QString& proposedCopies)
    : RangePrintForm(ctx, name, caption, QStringLiteral("Conferma Stampa")), proposedCopies_(proposedCopies) {
  typeYear();
  setEntryOrder({ninizw, Nfiniw, annow, copiew});
  addPrinterChoice();
}

void InvoiceRangeForm::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.sedsel = 0;
  ws.clisel = 0;
  showOpening();
  const std::optional<int> copies = opening().copies;
  // A count handed by the opener wins over the proposed text, even when it is 0.
  copiew->setText(copies ? QString::number(*copies) : proposedCopies_);
}

void InvoiceRangeForm::printSheets(const DocumentLayout& layout, const Completion& complete) {
  WorkingState& ws = ctx_.ws();
  // Clamped while still 64-bit, so the narrowing to int cannot overflow: 0 becomes 1 and 5000
  // becomes 999.
  ws.ncopie = int(std::clamp<int64_t>(typedNumber(copiew), 1, 999));
  if (!a4Confirmed()) return;
  printRange(layout, {true, false, ws.ncopie}, complete);
}

void InvoiceRangeForm::printContinuous(const DocumentLayout& layout) { printRange(layout, {true, false, 1}, {}); }

void InvoiceRangeForm::printRange(const DocumentLayout& layout, const PrintChoices& choices,
                                  const Completion& complete) {
  WorkingState& ws = ctx_.ws();
  takeRange();
  // The year typed is the document year the next forms propose.
  ws.annodoc = year();
  DocumentRun run = invoiceRun(ctx_, firstKey(), lastNumber(), layout, choices);
  run.empty = empty_;
  if (complete) {
    // The run's own figures step is copied before being replaced, and runs first so that
    // `complete` finds the VAT figures already filled.
    const auto vat = run.figures;
    run.figures = [vat, complete](PrintedDocument& doc) {
      vat(doc);
      complete(doc);
    };
  }
  toPrinter(ctx_, run, chosenPrinter());
  runWithProgress(ctx_, this, run);
  close();
}

}  // namespace orva::print
