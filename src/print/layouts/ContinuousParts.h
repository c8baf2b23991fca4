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
// page: code at 17 and description at 77 (bold on a reference line; a
// long one goes on in lines below), unit at 259, the quantity at 280 when
// it has one ("###,##0.000" after the blanks that line it up), the price at
// 360, the discounts at 415 ("##0.00", two "10+5" where they do not fit)
// or the free-goods mark, the amount at 410 (lined up) or "Sconto Merce",
// the VAT code at 480. The quantity and the price print in `figures`.
LineRows continuousInvoiceRows(const char* figures = "###,##0.000");

// The invoice's transport block when its type carries it: who carries at
// (80, 520), the carrier at 10 from Y 550, the goods' appearance, packages
// and weight at `goodsY`, the date and time at Y 510.
TextBlock continuousInvoiceTransport(double goodsY);
// Its notes at (150, 580), or under the VAT table drawn just before when
// that reaches further down.
const TextBlock& continuousInvoiceNotes();

// The taxable total, the VAT and the total (bold) at X 400 in 12 points,
// from `top` down (25 and 20 units apart); printed on a valued print only.
TextBlock continuousTotals(double top);

// Where the rows of the layouts "8" and "9" continuous forms differ.
struct Field11RowPlaces {
  double textSize;              // the code, the description and the lot
  double lotX;
  double unitX;                 // the unit, which also ends the description's room
  double quantityStep;          // from the parcels' 285 to the quantity's base
  const char* quantityPattern;  // "###,##0.000" or "###,##0.00"
  double discountX;
  double totalStep;  // from the price's base to the amount's (or to "Sconto Merce")
  // From the amount's base (the price's, when the line has no amount) to
  // the VAT code; 0: the form prints neither the amount nor the VAT code,
  // only "Sconto Merce" where the amount would stand.
  double vatStep;
};

// The rows of the layouts "8" and "9" on continuous forms, 5 units apart
// from the page's rows top, 22 to a page: the code at 28, the description
// at 68 and the lot (bold on a reference line), the unit (smaller where
// the room before the parcels is short: a unit cut would name another),
// the parcels at 285, then the bases running on from there: the quantity (a line without
// one moves the rest to the left), the price 50 further, the discounts
// ("10,0 + 5,0") or the free-goods mark at a fixed place, the amount (or
// "Sconto Merce") and the VAT code; each figure in eleven characters moved
// by its integer part's length (kInvoiceFieldShifts), printed whole when
// wider.
LineRows continuousField11Rows(const Field11RowPlaces& places);

// The page head of the layout "8" continuous forms ("ms sans serif", 10
// points): the addressee from (300, 40) (its name in bold, the site's
// province after its own), the title at (`titleX`, 60), the series at 190
// and the number, date and page at 204 on the row 75, the destination at
// (300, 70) (or "I D E M") with its address at (`siteAddressX`, 75), who
// carries, the payment terms (printed, never stored) and the agent on the
// row 90. The addressee's and the site's texts stay inside the page.
QList<TextRow> layout8ContinuousHead(double titleX, double siteAddressX);

// The page head of the layout "9" continuous forms: the addressee from
// (320, 25), its rows 4 apart (its second name in bold under its name,
// when it has one), its VAT number and tax code; the title at `titleX`
// `titleStep` lower, the series, the number in four digits, date and page
// 10 lower with the destination (or "I D E M") at 320 and its address on a
// row of its own 5 under it at 300; who carries, the payment terms and the
// agent 10 lower. The addressee's and the site's texts stay inside the page.
QList<TextRow> layout9ContinuousHead(double titleX, double titleStep);

// The transport data of the layout "9" continuous forms, when the type
// carries them: the date at (30, 237), the reason at (30, 252), and on the
// row 265 the goods' appearance at 30, the customer's open balance at 125
// and the parcels at 200 (scope "totals", addOpenBalance).
QList<TextRow> layout9ContinuousTransport();

}  // namespace orva::print
