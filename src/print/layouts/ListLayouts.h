#pragma once

namespace orva::print {

struct DocumentLayout;

// The printouts of the document lists (450 x 650): one row per listed
// document under a header repeated on every page, the totals of the list
// at the end. Their documents are listings (`listingDocument`).

// "ELENCO BOLLE", the delivery-note list: number, date, customer, site,
// packages, state and type; the packages and the notes counted (`totcolli`,
// `totbolle`).
const DocumentLayout& noteListLayout();
// "ELENCO FATTURE", the invoice list: number, date, customer, site and the
// taxable amount, VAT and total lined up in eleven characters; their sums
// (`totimp`, `totiva`, `totale`).
const DocumentLayout& invoiceListLayout();
// "CONTROLLO DOCUMENTI", the document check's list: the invoice list's
// columns, its amounts as amounts; their sums.
const DocumentLayout& checkListLayout();
// "CONTROLLO DOCUMENTI" of the check by carrier, texts without boxes, 26
// rows to a page: number, date, customer, total, a column " Incasso " to
// note by hand what was collected, the site; the route's name (`giro`)
// under the company; the sums.
const DocumentLayout& carrierCheckListLayout();

// Whether the supplier documents' listing prints each document's type.
enum class ListedType { Blank, Printed };
// "ELENCO ORDINI FORNITORI", the lists of supplier orders, supplier
// delivery notes and counter-invoices alike: number, date, supplier, an
// empty site column, taxable amount, VAT and total as plain numbers, the
// type as `type` says; the period with both its sides, an open one empty;
// the sums of the rows printed (`totimp`, `totiva`, `totale`).
const DocumentLayout& supplierListLayout(ListedType type);
// " ELENCO FATTURE " of the returns to suppliers: number, date, supplier
// (30 characters), site (25), taxable amount, VAT and total as plain
// numbers, the type; the period with both its sides, an open one empty;
// the sums of the rows printed.
const DocumentLayout& returnListLayout();

}  // namespace orva::print
