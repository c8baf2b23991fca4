#pragma once

#include "print/blocks/TextBlock.h"
#include "print/blocks/VatTable.h"

namespace orva::print {

// Pieces the continuous-form layouts share (src/print/layouts/*Continuous.cpp).

// The company's bank coordinates at `bankX` and the page number at
// `pageX`, on the row 10 units below the last line end.
TextRow continuousBankRow(double bankX, double pageX);

// Every VAT slot with an amount, from Y 550 down: code at 150, taxable at
// 200, code again at 260, tax at 290 and the description after it (of a
// sale slot, only from the code `describeSaleFrom` on); on a valued print.
VatTable continuousVatTable(int describeSaleFrom);

// The taxable total, the VAT and the total (bold) at X 400 in 12 points,
// from `top` down (25 and 20 units apart); printed on a valued print only.
TextBlock continuousTotals(double top);

}  // namespace orva::print
