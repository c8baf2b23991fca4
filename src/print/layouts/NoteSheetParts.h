#pragma once

#include "print/blocks/PageFrame.h"
#include "print/blocks/TextBlock.h"
#include "print/layouts/SheetParts.h"

namespace orva::print {

// Pieces the A4 delivery-note sheets share (src/print/layouts/NoteSheet*.cpp).

// The head boxes of the delivery-note sheets (SheetParts.h).
QList<FramedBox> noteSheetHeadBoxes();
// The item table of the sheet without prices: code, description, unit and
// quantity, headed in 9 points, the columns down to Y 570.
QList<FramedBox> noteSheetItemBoxes();
// "DOCUMENTO DI TRASPORTO (D.d.t.)" with its legal reference, at the top right.
const TextBlock& noteSheetTitles();
// The transport data and the note at the foot, in bold.
const TextBlock& noteSheetTransport();

// The company's letterhead at the top left: the name in bold at
// `nameSize` points, the address, town, telephone and fax, VAT number;
// printed only when the condition `when` holds (none: always).
TextBlock noteSheetLetterhead(double nameSize, const char* when = nullptr);
// The company's e-mail address, on the line below the letterhead.
const TextBlock& noteSheetEmail();
// The carrier's name, address and town in the "VETTORE CONDUCENTE" box.
TextBlock noteSheetCarrier(Style style);

// The destination (left, the delivery site or "I D E M") and the addressee
// (right, X 280) under the boxes' captions, from Y 112, four rows.
const TextBlock& noteSheetAddressees();
// The site's second name, on the row below them.
const TextBlock& noteSheetSiteSecondName();
// The row of document codes (Y 177), then the payment terms with the
// company's bank coordinates (Y 197), then the print position one line
// below Y 212, where the rows begin.
const TextBlock& noteSheetDataRows();

}  // namespace orva::print
