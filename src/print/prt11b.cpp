/*
 * Prints loading notes on the default printer, ws.stpdef, as sheets or as continuous forms. Both
 * commands take the typed range first, build a run from it and close the form only if the run
 * reports success; the sheet command also returns to the orders.
 */
#include "print/prt11b.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

#include "app/Context.h"
#include "platform/types/Val.h"
#include "print/DocumentVat.h"
#include "print/PrintRunHelpers.h"
#include "print/RunProgress.h"
#include "print/layouts/NoteLayouts.h"
#include "print/prt11.h"
#include "print/PrintMessages.h"

namespace orva::print {

prt11b::prt11b(Context& ctx)
    : RangePrintForm(ctx, QStringLiteral("prt11b"), QStringLiteral("Stampe"),
                     QStringLiteral("Confermi Stampa Bolle di carico")) {
  addValuedChoice();
  connect(Command1, &QPushButton::clicked, this, [this] { stampaA4(); });
  connect(Command2, &QPushButton::clicked, this, [this] { stampaContinuo(); });
}

void prt11b::onLoad() {
  WorkingState& ws = ctx_.ws();
  // Only an unset count of 0 becomes 1; a count left by another form is kept.
  if (ws.ncopie == 0) ws.ncopie = 1;
  showOpening();
}

void prt11b::stampaA4() {
  WorkingState& ws = ctx_.ws();
  ws.ncopie = int(std::lround(val(copiew->text())));
  takeRange();
  if (!a4Confirmed()) return;
  // Sheets ignore the valued choice: both flags are false and no VAT slots are passed.
  DocumentRun run = noteRun(ctx_, firstKey(), lastNumber(), loadingNoteSheetLayout(),
                            {false, false, ws.ncopie}, nullptr);
  toPrinter(ctx_, run, ws.stpdef);
  if (!runWithProgress(ctx_, this, run)) return;
  returnToOrders();
  close();
}

void prt11b::stampaContinuo() {
  WorkingState& ws = ctx_.ws();
  takeRange();
  // Here the choice sets both the flag and the VAT slots, which must agree.
  const bool valued = this->valued();
  DocumentRun run = noteRun(ctx_, firstKey(), lastNumber(), loadingNoteContinuousLayout(),
                            {valued, false, 1}, valued ? &kContinuousNoteVat : nullptr);
  toPrinter(ctx_, run, ws.stpdef);
  if (runWithProgress(ctx_, this, run)) close();
}

}  // namespace orva::print
