/*
 * Connects the dialog's two buttons to two runs over the typed range: the continuous form, with
 * the open balance added to the invoices, and A4 sheets without it. Both go through the base
 * class's printRange. printDocument instead builds a run for one given key and printer, and leaves
 * the form open.
 */
#include "print/Layout89InvoiceForm.h"

#include <algorithm>

#include <QLineEdit>
#include <QPushButton>

#include "app/Context.h"
#include "print/OpenBalance.h"
#include "print/PrintRunHelpers.h"
#include "print/PrintedDocument.h"
#include "print/layouts/Layout89Layouts.h"

namespace orva::print {

Layout89InvoiceForm::Layout89InvoiceForm(Context& ctx, const QString& name, const QString& caption,
                                         const DocumentLayout& continuous)
    : InvoiceRangeForm(ctx, name, caption, QString()), continuous_(continuous) {
  setEmptyDocuments(EmptyDocument::Prints);
  connect(Command1, &QPushButton::clicked, this, [this] { stampa2(); });
  connect(Command2, &QPushButton::clicked, this, [this] { stampa(); });
}

// Replaces the base version and, unlike it, writes no copy count into `copiew` itself.
void Layout89InvoiceForm::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.sedsel = 0;
  ws.clisel = 0;
  showOpening();
}

InvoiceRangeForm::Completion Layout89InvoiceForm::openBalance() {
  // The database is looked up when an invoice is completed; without one it prints without the
  // balance. Capturing `this` means the form must outlive the run.
  return [this](PrintedDocument& doc) {
    if (db::Database* data = ctx_.dataDb()) addOpenBalance(*data, doc);
  };
}

void Layout89InvoiceForm::stampa() { printRange(continuous_, {true, continuousNotice(), 1}, openBalance()); }

// Unlike the base's printSheets, this asks no A4 question before printing.
void Layout89InvoiceForm::stampa2() {
  WorkingState& ws = ctx_.ws();
  ws.ncopie = int(std::clamp<int64_t>(typedNumber(copiew), 1, 999));
  printRange(layout89InvoiceSheetLayout(), {true, false, ws.ncopie}, {});
  backToCounterSales();
}

bool Layout89InvoiceForm::printDocument(const documents::DocumentKey& key, const QString& printer) {
  DocumentRun run = invoiceRun(ctx_, key, key.number, continuous_, {true, continuousNotice(), 1});
  run.empty = EmptyDocument::Prints;
  // The selection takes the place of the range, so exactly this key is attempted.
  run.selection = QList<documents::DocumentKey>{key};
  const auto vat = run.figures;
  const Completion balance = openBalance();
  run.figures = [vat, balance](PrintedDocument& doc) {
    vat(doc);
    balance(doc);
  };
  toPrinter(ctx_, run, printer);
  DocumentRunOutcome outcome;
  runAndReport(ctx_, run, &outcome);
  // An invoice that was skipped or failed leaves the list empty, which gives false.
  return !outcome.printed.isEmpty();
}

}  // namespace orva::print
