#pragma once

#include "print/SupplierOrderDocument.h"

namespace orva::print {

struct DocumentLayout;

// The portrait layouts of the supplier orders (450 x 650), read by
// readPrintedSupplierOrder with the valuing each states. All three close the
// last page with a frame down to 550 and the totals as ordered ("Ordinato")
// and as delivered ("Consegnato"); a last row reaching below 550 sends them
// to a page of their own.

// The base layout: title row, the supplier beside the company's delivery
// address, rows with quantities and cost as bare numbers, 29 to a page;
// the supplier's own note at the end. Costs rounded to three decimals,
// totals with two.
const DocumentLayout& supplierOrderLayout();
inline constexpr SupplierOrderValuing kSupplierOrderValuing{3, "###,##0.00"};

// The letterhead layout: the company's picture, the supplier's frame, the
// delivery date and number, the company beside the destination (the
// order's site, else its customer); figures right-aligned in 12 characters
// and moved by their integer digits, 21 rows to a page; the delivery
// request with the company's fax at the end. Costs as stored, totals with
// three decimals.
const DocumentLayout& supplierOrderLetterheadLayout();
inline constexpr SupplierOrderValuing kLetterheadValuing{-1, "###,##0.000"};

// The commission proposal: the company's picture, the ordering customer
// with the delivery terms and site ("I D E M" for a customer without
// sites), title and number, the supplier with its tax data; figures in 11
// characters moved by their integer digits, 21 rows to a page; the two
// note lines typed in the print form. Costs as stored, totals with two
// decimals.
const DocumentLayout& commissionProposalLayout();
inline constexpr SupplierOrderValuing kCommissionValuing{-1, "###,##0.00"};

}  // namespace orva::print
