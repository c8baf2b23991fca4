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

// The layouts "4" (`vindo01`) and "6" (`brix01`), on an A4 sheet, their
// letterhead picture in "company.logo" and layout 4's pale logo in
// "company.sfondo" (addLetterheadPicture).
const DocumentLayout& layout4SheetLayout();
const DocumentLayout& layout6SheetLayout();

// The layouts of the delivery-sheet firms: "2" (`ddc05`) on an A4 sheet and
// on continuous stationery, "A" (`ddc05a`) on an A4 sheet; the sheets'
// logo in "doc.logo" (addCompanyLogo).
const DocumentLayout& layout2SheetLayout();
const DocumentLayout& layout2ContinuousLayout();
const DocumentLayout& layoutASheetLayout();

// The agent's invoice with the withholding tax deducted (`prt10r`), on an
// A4 sheet: its figures in the scope "totals" (addWithholdingFigures), its
// letterhead picture in "company.logo" (addLetterheadPicture).
const DocumentLayout& withholdingInvoiceLayout();

}  // namespace orva::print
