#pragma once

#include <QList>

#include "print/blocks/LineRows.h"
#include "print/blocks/PageFrame.h"
#include "print/blocks/TextBlock.h"

namespace orva::print {

// Pieces the A4 invoices of the delivery-sheet firms share (the layouts
// "2" and "A", src/print/layouts/Layout2Sheet.cpp and LayoutASheet.cpp).

// The row of document data (Y 170 to 190: customer code, agent, VAT number
// and tax code, transport reason, date, number, page) and the row of
// payment and bank (Y 190 to 210).
QList<FramedBox> deliveryInvoiceStripBoxes();
// Under the item table: the VAT table's four columns, the totals boxes
// (taxable total, VAT, stamp duty, amount to pay) and the notice box.
QList<FramedBox> deliveryInvoiceClosingBoxes();
// The notices in the notice box: privacy, consent and the packaging levy.
const TextBlock& deliveryInvoiceNotices();

// The document data in their boxes (the customer code in `codeSize`
// points, the date and number in `dateStyle`), the payment terms and the
// company's bank (8 points) at Y 197, and the print position left 15 under
// them for the rows.
QList<TextRow> deliveryInvoiceDataRows(double codeSize, Style dateStyle);

// Where the columns of the rows stand and what the quantity prints.
struct DeliveryRowPlaces {
  double codeRight, descriptionRight;
  double lot;  // 0: no lot column
  double unit, unitRight;
  Content quantity;
  double quantityX, quantityRight;
  double price, priceRight;
  double discount, discountRight;
  double amount, amountRight;
};
// The invoice's rows in 10 points, each 4 units under the line the row
// before ended, 23 to a page and never past the item table (Y 560): code,
// description, lot, unit; then, on a line with a quantity, the quantity
// lined up by blanks, the price ("###,##0.0000"), the discount
// ("###,##0.00") or the free-goods mark, "Sconto Merce", "OMAGGIO" or the
// amount lined up by blanks, and the VAT code at 492 (two blanks for no
// amount). A reference line is bold throughout.
LineRows deliveryInvoiceRows(const DeliveryRowPlaces& places);

// The closing values: the batch summary of the invoice's note at (10, 530)
// ("Riepilogo lotti consegnati: "), kept inside the item table (set
// smaller, then cut at its right edge), the taxable total at (410, 566), the
// VAT at (380, 586), the stamp duty at (475, 586) and the amount to pay in
// bold at (410, 606).
const TextBlock& deliveryInvoiceTotals();
// The Y the batch summary stands at.
inline constexpr double kBatchSummaryY = 530;

}  // namespace orva::print
