#pragma once

#include <QString>

namespace orva::app {

// The invoice print form of a company print layout (`prgfat`, the
// company's `psf`): "1" `prt10`, "2" `ddc05`, "3" `prt10b`, "4" `vindo01`,
// "6" `brix01`, "7" `tosk01`, "8" `prt10c`, "9" `prt10e`, "A" `ddc05a`.
// Any other code, blank and "5" among them, has none (empty): an opener
// that prints a blank layout as the base one turns it into "1" first.
QString invoicePrintForm(const QString& layout);

}  // namespace orva::app
