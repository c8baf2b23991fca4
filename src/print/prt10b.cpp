/*
 * Offers two print runs of layout 3 over one invoice range, Command1 for sheets and Command2 for
 * continuous forms.
 */
#include "print/prt10b.h"

#include <QPushButton>

#include "app/Context.h"
#include "master/lookup/CallerRegister.h"
#include "print/layouts/InvoiceLayouts.h"

namespace orva::print {

prt10b::prt10b(Context& ctx)
    : InvoiceRangeForm(ctx, QStringLiteral("prt10b"), QStringLiteral("Prt10-Stampa Fatture e Note di Credito"), "3") {
  connect(Command1, &QPushButton::clicked, this, [this] { stampa2(); });
  connect(Command2, &QPushButton::clicked, this, [this] { stampa(); });
}

void prt10b::stampa() { printContinuous(layout3ContinuousLayout()); }

void prt10b::stampa2() {
  WorkingState& ws = ctx_.ws();
  printSheets(layout3SheetLayout());
  // Opened from the customer orders: back to their list.
  if (callerMarked(ws, 1)) {
    // The two forms are closed before the list is shown; if the registry has no ven03, nothing is
    // shown in their place.
    forms().close(QStringLiteral("ven02"));
    forms().close(QStringLiteral("bol02"));
    if (forms().has(QStringLiteral("ven03"))) forms().show(QStringLiteral("ven03"));
  }
}

}  // namespace orva::print
