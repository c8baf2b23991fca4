/*
 * Hands its base the layout 9 continuous form with VAT slots, and answers both notice questions
 * from one check box.
 */
#include "print/prt11e.h"

#include <QCheckBox>

#include "print/DocumentVat.h"
#include "print/layouts/Layout89Layouts.h"

namespace orva::print {

prt11e::prt11e(Context& ctx)
    : Layout89NoteForm(ctx, QStringLiteral("prt11e"),
                       QStringLiteral("Prt10e-Stampa Fatture e Note di Credito  210X305"),
                       layout9NoteContinuousLayout(), &kContinuousNoteVat, true) {
  addNoticeChoice();
}

void prt11e::onLoad() {
  Layout89NoteForm::onLoad();
  // Ticked after the base's load, so that load cannot undo it.
  flexp->setChecked(true);
}

bool prt11e::continuousNotice() const { return flexp->isChecked(); }
bool prt11e::sheetNotice() const { return flexp->isChecked(); }

}  // namespace orva::print
