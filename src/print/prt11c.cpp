/*
 * Hands the shared base the layout 8 continuous form, with no VAT slots.
 */
#include "print/prt11c.h"

#include "print/layouts/Layout89Layouts.h"

namespace orva::print {

prt11c::prt11c(Context& ctx)
    : Layout89NoteForm(ctx, QStringLiteral("prt11c"), QStringLiteral("Prt11c-Stampa DDT"),
                       layout8NoteContinuousLayout(), nullptr, false) {}

}  // namespace orva::print
