/*
 * Hands the shared base its name, title and the continuous layout of layout 8.
 */
#include "print/prt10c.h"

#include "print/layouts/Layout89Layouts.h"

namespace orva::print {

prt10c::prt10c(Context& ctx)
    : Layout89InvoiceForm(ctx, QStringLiteral("prt10c"), QStringLiteral("Prt10-Stampa Fatture e Note di Credito"),
                          layout8InvoiceContinuousLayout()) {}

}  // namespace orva::print
