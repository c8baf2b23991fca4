#pragma once

namespace orva::print {

struct DocumentLayout;

// The portrait layouts of the customer orders (450 x 650).

// The order as a sheet for preparing the goods, from the order entry's
// print: the header with a "Preparatore" box, rows of code, barcode,
// description, unit, quantity, packages, batch and price, a new page where
// a row reaches 600; the totals with a "Controllo " box.
const DocumentLayout& orderPrintLayout();
// The order as a quote for the customer to sign: rows with price and
// amount, 27 to a page; the totals with the signature box, only when the
// order has lines.
const DocumentLayout& quoteLayout();
// The order print form's layout: the company's letterhead (its picture,
// "doc.logo", when it has one), the order's
// header, rows with price and line amount, a new page where a row reaches
// 600; the totals from the VAT summary's sale slots.
const DocumentLayout& orderFormLayout();
// The listing of the order list: one row per order, 50 to a page, the
// totals of the list.
const DocumentLayout& orderListingLayout();

}  // namespace orva::print

namespace orva::print {

// A customer order as a delivery note on pre-printed stationery (520 x
// 680): the letterhead, the delivery site and the customer side by side,
// the order's date and number, the customer's code and VAT number; one row
// per line, 5 units under the line before, 50 to a page and never past the
// page's foot; the totals line: quantities, amount, discount and net.
const DocumentLayout& orderNoteLayout();

}  // namespace orva::print
