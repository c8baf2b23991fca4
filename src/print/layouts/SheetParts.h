#pragma once

#include <QList>

#include "print/blocks/PageFrame.h"
#include "print/blocks/TextBlock.h"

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
// The VAT table's four columns (code, description, taxable amount, tax)
// from `top` to `bottom`, their captions 2 below the top.
QList<FramedBox> vatColumnBoxes(double top, double bottom);
// Under the item table: the VAT table's four columns and the totals boxes.
QList<FramedBox> sheetVatBoxes();
// The foot: transport data, carrier, notes and signatures.
QList<FramedBox> sheetFootBoxes();

// The heading band of the monthly delivery sheets: a box from each edge to
// the next, Y 135 to 165, the day's (the first) in black, the others in
// blue; and a heading in it, bold and blue.
QList<FramedBox> deliverySheetHeadingBand(const QList<double>& edges);
PlacedText deliverySheetHeading(double x, const char* text);

}  // namespace orva::print
