#pragma once

#include "print/blocks/TextBlock.h"
#include "print/blocks/VatTable.h"

namespace orva::print {

// Pieces the continuous-form layouts share (src/print/layouts/*Continuous.cpp).

// The destination (left, X 15: the delivery site, or "I D E M") and the
// addressee (right, X 275: its name in bold with its code, street, town and
// province, VAT number) side by side from Y 110, each row 2 units under the
// line the row before ended. A layout adds its own texts or rows.
QList<TextRow> continuousAddresseeRows();

// The company's bank coordinates at `bankX` and the page number at
// `pageX`, on the row 10 units below the last line end.
TextRow continuousBankRow(double bankX, double pageX);

// Every VAT slot with an amount, from Y 550 down: code at 150, taxable at
// 200, code again at 260, tax at 290 and the description after it (of a
// sale slot, only from the code `describeSaleFrom` on), each left of the
// next and all left of the totals at 400; on a valued print.
VatTable continuousVatTable(int describeSaleFrom);

// The taxable total, the VAT and the total (bold) at X 400 in 12 points,
// from `top` down (25 and 20 units apart); printed on a valued print only.
TextBlock continuousTotals(double top);

}  // namespace orva::print
