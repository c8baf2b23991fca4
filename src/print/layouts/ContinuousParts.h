#pragma once

#include "print/blocks/LineRows.h"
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

// The invoice's rows under the addressee rows: the document type's title
// 20 units under the VAT number, the legal reference (8 points) with the
// number at 440 on its row, the payment terms at 115 ten units lower with
// the date at 430 two units under them.
QList<TextRow> continuousInvoiceTitleRows();

// The invoice's line rows, 10 units apart from the page's rows top, 23 to a
// page: code at 17 and description at 77 (bold on a reference line), unit
// at 259, the quantity at 280 when it has one ("###,##0.000" after the
// blanks that line it up), the price at 360, the discount at 415 ("##0.00")
// or the free-goods mark, the amount at 410 (lined up) or "Sconto Merce",
// the VAT code at 480. The quantity and the price print in `figures`.
LineRows continuousInvoiceRows(const char* figures = "###,##0.000");

// The invoice's transport block when its type carries it: who carries at
// (80, 520), the carrier at 10 from Y 550, the goods' appearance, packages
// and weight at `goodsY`, the date and time at Y 510, the notes at (150, 580).
TextBlock continuousInvoiceTransport(double goodsY);

// The taxable total, the VAT and the total (bold) at X 400 in 12 points,
// from `top` down (25 and 20 units apart); printed on a valued print only.
TextBlock continuousTotals(double top);

}  // namespace orva::print
