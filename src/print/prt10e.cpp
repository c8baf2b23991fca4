/*
 * Hands its base the layout 9 continuous form and lets a check box decide its notice.
 */
#include "print/prt10e.h"

#include <QCheckBox>

#include "print/layouts/Layout89Layouts.h"

namespace orva::print {

prt10e::prt10e(Context& ctx)
    : Layout89InvoiceForm(ctx, QStringLiteral("prt10e"),
                          QStringLiteral("Prt10e-Stampa Fatture e Note di Credito  210X305"),
                          layout9InvoiceContinuousLayout()) {
  addNoticeChoice();
}

void prt10e::onLoad() {
  Layout89InvoiceForm::onLoad();
  // Set after the base's load, so the box starts ticked whatever that load did.
  flexp->setChecked(true);
}

bool prt10e::continuousNotice() const { return flexp->isChecked(); }

}  // namespace orva::print
