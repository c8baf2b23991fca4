/*
 * Prints an invoice range on sheets only, completing each document with the withholding figures
 * and a letterhead before it is drawn, then returns to the selection when a caller is marked.
 */
#include "print/prt10r.h"

#include <QPushButton>

#include "app/Context.h"
#include "master/lookup/CallerRegister.h"
#include "print/LetterheadPicture.h"
#include "print/PrintedDocument.h"
#include "print/WithholdingFigures.h"
#include "print/layouts/InvoiceLayouts.h"

namespace orva::print {

prt10r::prt10r(Context& ctx) : InvoiceRangeForm(ctx, QStringLiteral("prt10r"), QStringLiteral("Stampa Ritenuta"), "2") {
  Command1->setText(QStringLiteral("Stampa"));
  // The base's second button has no run here, so it is hidden and left unconnected.
  Command2->hide();
  connect(Command1, &QPushButton::clicked, this, [this] { stampa2(); });
}

void prt10r::stampa2() {
  WorkingState& ws = ctx_.ws();
  const QString archive = ctx_.dataDbPath();
  // The lambda holds its own copy of the archive path.
  printSheets(withholdingInvoiceLayout(), [archive](PrintedDocument& doc) {
    addWithholdingFigures(doc);
    addLetterheadPicture(doc, archive, kWithholdingLetterhead);
  });
  // After an invoice made from a delivery sheet, back to the sheet selection.
  if (callerMarked(ws, 1)) {
    forms().close(QStringLiteral("ddc02"));
    forms().close(QStringLiteral("bol02c"));
    if (forms().has(QStringLiteral("ddc03"))) forms().show(QStringLiteral("ddc03"));
  }
}

}  // namespace orva::print
