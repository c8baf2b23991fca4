#pragma once

namespace orva::print {

struct DocumentLayout;

// The invoice and credit-note layouts of the print form `prt10`.
const DocumentLayout& invoiceSheetLayout();       // A4 sheet, also the PDF file
const DocumentLayout& invoiceContinuousLayout();  // continuous form

// The layouts of the invoice reprint `prt10a`.
const DocumentLayout& invoiceReprintSheetLayout();       // A4 sheet
const DocumentLayout& invoiceReprintContinuousLayout();  // continuous form

// The layouts of the invoice layout "3" (`prt10b`).
const DocumentLayout& layout3ContinuousLayout();  // continuous form
const DocumentLayout& layout3SheetLayout();       // A4 sheet

// The layout of the invoice layout "7" (`tosk01`), on an A4 sheet, its
// letterhead picture in "company.logo" (addLetterheadPicture).
const DocumentLayout& layout7SheetLayout();

// The agent's invoice with the withholding tax deducted (`prt10r`), on an
// A4 sheet: its figures in the scope "totals" (addWithholdingFigures), its
// letterhead picture in "company.logo" (addLetterheadPicture).
const DocumentLayout& withholdingInvoiceLayout();

}  // namespace orva::print
