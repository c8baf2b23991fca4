#pragma once

namespace orva::print {

struct DocumentLayout;

// The delivery-note layouts of the print form `prt11`.
const DocumentLayout& noteSheetLayout();         // A4, not valued
const DocumentLayout& valuedNoteSheetLayout();   // A4 with prices, VAT table and totals
const DocumentLayout& noteContinuousLayout();    // continuous form, valued or not

// The layouts of the second delivery-note print form `prt11b`.
const DocumentLayout& loadingNoteSheetLayout();       // A4, not valued
const DocumentLayout& loadingNoteContinuousLayout();  // continuous form, valued or not

}  // namespace orva::print
