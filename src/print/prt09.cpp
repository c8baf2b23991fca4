/*
 * Prints a range of invoices, one copy each, on sheets or continuous forms. Both buttons go
 * through print, which differs only in the layout it is given: run takes the range from the boxes,
 * builds the invoice run and swaps in a reader that adds the delivery note references, and
 * runWithProgress then carries it out.
 */
#include "print/prt09.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "print/CurrentPrinter.h"
#include "print/InvoiceNoteReferences.h"
#include "print/PrintRunHelpers.h"
#include "print/RunProgress.h"
#include "print/layouts/InvoicePrintLayouts.h"

namespace orva::print {

prt09::prt09(Context& ctx)
    : RangePrintForm(ctx, QStringLiteral("prt09"), QStringLiteral("Stampe"), QStringLiteral("Confermi Stampa Fatture")) {
  // No copies here: each invoice prints once.
  Label7->hide();
  copiew->hide();
  setEntryOrder({ninizw, Nfiniw});
  seriew = make<QLineEdit>(QStringLiteral("seriew"));
  // Display only and out of the focus chain: the series is the caller's and cannot be typed here.
  seriew->setReadOnly(true);
  seriew->setFocusPolicy(Qt::NoFocus);
  seriew->setMaximumWidth(60);
  auto* series = new QHBoxLayout;
  series->addWidget(new QLabel(QStringLiteral("Serie"), this));
  series->addWidget(seriew);
  series->addStretch(1);
  choices()->addLayout(series);
  connect(Command1, &QPushButton::clicked, this, [this] { stampa2(); });
  connect(Command2, &QPushButton::clicked, this, [this] { stampa(); });
}

void prt09::onLoad() {
  showOpening();
  seriew->setText(series());
}

DocumentRun prt09::run(const DocumentLayout& layout) {
  // Has to come first, as the key and last number below are those of the range it takes.
  takeRange();
  DocumentRun run = invoiceRun(ctx_, firstKey(), lastNumber(), layout, {true, false, 1});
  // The reference rows of the delivery notes go in among the lines read in
  // line order, before the page count sees them.
  run.read = [](db::Database& data, const documents::DocumentKey& key, const StoredRow& company) {
    DocumentRead read = readPrintedDocument(data, documents::kInvoices, key, company);
    // An invoice that could not be read has no document; its result goes back untouched.
    if (read.document) read.document->lines = withNoteReferences(read.document->lines);
    return read;
  };
  toPrinter(ctx_, run, {});
  return run;
}

void prt09::print(const DocumentLayout& layout) {
  // On false the form stays open with its range still in the boxes.
  if (!runWithProgress(ctx_, this, run(layout))) return;
  close();
}

void prt09::stampa2() { print(invoicePrintSheetLayout()); }

void prt09::stampa() { print(invoicePrintContinuousLayout()); }

}  // namespace orva::print
