#pragma once

#include <QList>

#include "print/blocks/LineRows.h"
#include "print/blocks/PageFrame.h"
#include "print/blocks/TextBlock.h"
#include "print/blocks/VatTable.h"

namespace orva::print {

// Pieces the A4 sheets of invoices and delivery notes share.

// The printed title of the document type at the top right, with the legal
// reference of both decrees under it.
const TextBlock& documentTypeTitles();

// The head: destination, addressee, the row of document codes (the box of
// the party's VAT number and tax code ends at `partyCodesEnd`, under
// `partyCodesCaption`, the transport reason's box after it), payment and bank.
QList<FramedBox> sheetHeadBoxes(double partyCodesEnd, const char* partyCodesCaption);
// A column of the item table: its span across and where its heading stands.
struct TableColumn {
  double x1, x2;
  double headingX;
  const char* heading;
};
// The item table: the band of headings (Y `top` to `top` + 10, in
// `headingSize` points, the first cell tinted) and the columns under it
// down to `bottom`.
QList<FramedBox> itemTableBoxes(const QList<TableColumn>& columns, double headingSize, double bottom,
                                double top = 210);
// The VAT table of an A4 sheet's VAT box: code at 5, the code's short
// description at 35, taxable at 141, tax at 241, rows from `top` down to
// `bottom` (the last row's Y).
VatTable sheetVatTable(double top, double bottom);
// The item table of the invoices that print no lot: code, description to
// 270, unit, quantity, price, discount, amount and VAT code.
QList<TableColumn> invoiceItemColumns();
// The VAT table's four columns (code, description, taxable amount, tax)
// from `top` to `bottom`, their captions 2 below the top.
QList<FramedBox> vatColumnBoxes(double top, double bottom);
// Under the item table: the VAT table's four columns and the totals boxes.
QList<FramedBox> sheetVatBoxes();
// The foot: transport data, carrier, notes and signatures.
QList<FramedBox> sheetFootBoxes();

// Whether an A4 invoice's reference line names the delivery site of its note.
enum class ReferenceSite {
  None,
  // After the description, three blanks either side of the site's name,
  // going on in lines under the description within its column.
  AfterDescription,
};

// The invoice's rows on an A4 sheet, in 8 points, each 4 units under the
// line the row before ended, 23 to a page and never past `bottom` (the item
// table's): code at 4, description at 72 (going on in lines below when
// long) and unit at 272, then, on a line with a quantity, the quantity at
// 300 ("###,##0.00" after the blanks that line it up), the price at 348,
// the discounts at 402 (two as "10+5" where they do not fit) or the free-goods
// mark, "Sconto Merce", "OMAGGIO" or the amount (lined up) at 430, the VAT
// code at 492 (blank for no amount). A reference line is bold throughout.
LineRows sheetInvoiceRows(double bottom, ReferenceSite site = ReferenceSite::None);

// The invoice sheet's head, as the A4 invoices of the layouts "1", "8" and
// "9" print it:
// the till receipt the invoice was made from, bold at (300, 80), when the
// receipt's number is not 0;
const TextBlock& sheetTillReceipt();
// the company's letterhead from (15, 12): its name, its line of business
// (when it has one), address, town, the phones at their full 15
// characters, VAT and tax numbers, mail and web site;
const TextBlock& sheetLetterhead();
// the destination (the site's name in bold, or "I D E M") at X 15 and the
// addressee at X 260 from Y 112, rows 10 apart;
QList<TextRow> sheetAddresseeRows();
// the payment terms at (5, 197), the bank at 175 with its IBAN 10 after
// it, and the empty line at 212 the rows start under.
QList<TextRow> sheetPaymentRows();
// Its foot: the transport data when the document type carries them;
const TextBlock& sheetInvoiceTransport();
// the transport data of the sheets without a letterhead: look, parcels,
// weight and carriage at Y `top`, who carries, the date and the hour 20
// under it, when the document type carries them;
QList<TextRow> sheetTransportRows(double top);
// the taxable total, the VAT, the stamp duty, the total due (bold) and the
// notes;
QList<TextRow> sheetInvoiceTotalRows();
// the carrier's name and address in the box "VETTORE CONDUCENTE" (X 2 to
// 200, from Y `boxTop` 40 down), from 10 below its top, when `when` holds.
QList<TextRow> sheetCarrierRows(const char* when, double boxTop = 612);

// The heading rows of the sheets with a letterhead picture: the destination
// at X 15 (its name in bold, or "I D E M") and the addressee at X 280 on
// the rows 152, 165, 180 and 195; the document data at Y 217: customer
// code, VAT number, reason, date, number and page.
QList<TextRow> pictureSheetAddressRows();

// The head of those sheets (Y 140 to 250): destination, addressee, the row
// of document codes and the payment terms' box; a layout adds what stands
// right of the payment terms.
QList<FramedBox> pictureSheetHeadBoxes();
// The payment terms at (5, 237), the company's bank on that row when it has
// bank codes, and the print position left one line under Y 247 for the rows.
QList<TextRow> pictureSheetPaymentRows();

// The totals of those invoices: the taxable total at (380, 566), the VAT at
// (460, 566) and the amount to pay in bold at (410, 590).
const TextBlock& pictureSheetTotals();

// The company's bank at (175, `y`) with "Abi:", "Cab:", "Cin:" and "C/C:"
// 10, 60, 110 and 150 units after the end of its name, when `when` holds,
// in `size` points.
TextRow bankCodesRow(double y, const char* when, double size = 10);

// The privacy notice at the foot of those sheets, in bold navy "TERMINAL"
// of 5 points (smaller where a line would pass its box), from Y 624 (its
// box is the frame's).
const TextBlock& privacyNotice();

// The heading band of the monthly delivery sheets: a box from each edge to
// the next, Y 135 to 165, the day's (the first) in black, the others in
// blue; and a heading at `x` in the box of `edges` it starts in, bold and
// blue, set smaller where its ink would pass the box's right edge.
QList<FramedBox> deliverySheetHeadingBand(const QList<double>& edges);
PlacedText deliverySheetHeading(double x, const char* text, const QList<double>& edges);

}  // namespace orva::print
