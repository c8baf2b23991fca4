#pragma once

namespace orva::print {

struct DocumentLayout;

// The invoice and credit-note layouts of the print form `prt10`.
const DocumentLayout& invoiceSheetLayout();       // A4 sheet, also the PDF file
const DocumentLayout& invoiceContinuousLayout();  // continuous form

}  // namespace orva::print
