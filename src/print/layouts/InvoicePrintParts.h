#pragma once

#include <QList>

#include "print/blocks/LineRows.h"
#include "print/blocks/TextBlock.h"

namespace orva::print {

// Pieces both layouts of the invoice print by range (InvoicePrintLayouts.h)
// share.

// The letterhead from Y 27 at X 15, each row 2 under the line before: the
// company's name, street, postcode and town with its province (an "X" at
// 245 on that row), "Tel./Fax" with its phone and fax, "P.Iva :" with its
// VAT number; then, 32 under it, the delivery site at 15 (nothing without
// one) beside the customer at 280, 2 units higher, and their street, town
// and province on the rows below, 2 apart.
QList<TextRow> invoicePrintHeadRows();

// The reference row of a delivery note's lines, "Rif.DDT N° <number> Del
// <date>", at `x`, `dy` below its row's Y, in `size` points.
Column invoiceNoteReferenceColumn(double x, double dy, double size);

}  // namespace orva::print
