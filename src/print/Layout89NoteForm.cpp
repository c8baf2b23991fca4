/*
 * Prints delivery notes either as a typed range or one at a time. stampa and printDocument share
 * continuousRun, so a note comes out the same from the dialog and from a batch; stampa2 sets up
 * its own A4 run with a fixed VAT rule. The range runs show progress and then close the form,
 * whereas printDocument leaves it open and returns whether the note was sent.
 */
#include "print/Layout89NoteForm.h"

#include <algorithm>

#include <QLineEdit>
#include <QPushButton>

#include "app/Context.h"
#include "print/DocumentVat.h"
#include "print/NoteSaleTaxable.h"
#include "print/OpenBalance.h"
#include "print/PrintMessages.h"
#include "print/PrintRunHelpers.h"
#include "print/PrintedDocument.h"
#include "print/RunProgress.h"
#include "print/layouts/Layout89Layouts.h"

namespace orva::print {

// The layout is kept by reference and the VAT rule by pointer, so both must outlive the form.
Layout89NoteForm::Layout89NoteForm(Context& ctx, const QString& name, const QString& caption,
                                   const DocumentLayout& continuous, const NoteVatRule* continuousVat, bool balance)
    : RangePrintForm(ctx, name, caption, QStringLiteral("Conferma Stampa")),
      continuous_(continuous),
      continuousVat_(continuousVat),
      balance_(balance) {
  addPrinterChoice();
  connect(Command1, &QPushButton::clicked, this, [this] { stampa2(); });
  connect(Command2, &QPushButton::clicked, this, [this] { stampa(); });
}

void Layout89NoteForm::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.sedsel = 0;
  ws.clisel = 0;
  showOpening();
}

DocumentRun Layout89NoteForm::continuousRun(const documents::DocumentKey& first, int64_t last,
                                            const QString& printer) {
  DocumentRun run = noteRun(ctx_, first, last, continuous_, {true, continuousNotice(), 1}, continuousVat_);
  run.empty = EmptyDocument::Prints;
  if (balance_) {
    const auto vat = run.figures;
    run.figures = [this, vat](PrintedDocument& doc) {
      // Without a VAT rule there may be no figures step, and calling an empty std::function
      // throws.
      if (vat) vat(doc);
      if (db::Database* data = ctx_.dataDb()) addOpenBalance(*data, doc);
      // Outside the database check, so the sale taxable is added even when no balance can be read.
      addNoteSaleTaxable(doc);
    };
  }
  toPrinter(ctx_, run, printer);
  return run;
}

void Layout89NoteForm::stampa() {
  takeRange();
  DocumentRun run = continuousRun(firstKey(), lastNumber(), chosenPrinter());
  runWithProgress(ctx_, this, run);
  close();
}

void Layout89NoteForm::stampa2() {
  WorkingState& ws = ctx_.ws();
  takeRange();
  // Kept between 1 and 999: a typed 0 prints one copy.
  ws.ncopie = int(std::clamp<int64_t>(typedNumber(copiew), 1, 999));
  // The sheet's VAT rule applies whatever `continuousVat_` and `balance_` say; those two concern
  // the continuous form alone.
  DocumentRun run = noteRun(ctx_, firstKey(), lastNumber(), layout89NoteSheetLayout(),
                            {true, sheetNotice(), ws.ncopie}, &kValuedSheetNoteVat);
  run.empty = EmptyDocument::Prints;
  toPrinter(ctx_, run, chosenPrinter());
  runWithProgress(ctx_, this, run);
  close();
  backToCounterSales();
}

bool Layout89NoteForm::printDocument(const documents::DocumentKey& key, const QString& printer) {
  DocumentRun run = continuousRun(key, key.number, printer);
  // With a selection set, the range built from the key's number is not read.
  run.selection = QList<documents::DocumentKey>{key};
  DocumentRunOutcome outcome;
  runAndReport(ctx_, run, &outcome);
  return !outcome.printed.isEmpty();
}

}  // namespace orva::print
