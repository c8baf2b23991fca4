#pragma once

namespace orva::print {

struct DocumentLayout;

// The layouts of the invoice print by number range (`prt09`). Both print
// the lines with a reference row before each delivery note's lines
// (withNoteReferences), which the run adds to the invoice before it prints.
// On continuous stationery: the letterhead, destination and addressee, the
// bank row with date, number and page, the lines 16 to a page, every VAT
// slot with an amount and the totals.
const DocumentLayout& invoicePrintContinuousLayout();
// On an A4 sheet: the same head inside a frame of boxes, the lines in the
// grid 16 to a page, the VAT summary and the totals under the grid.
const DocumentLayout& invoicePrintSheetLayout();

}  // namespace orva::print
