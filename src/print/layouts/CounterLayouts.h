#pragma once

namespace orva::print {

struct DocumentLayout;

// The counter-sale printouts (450 x 650, 50 rows to a page).

// The sale of the counter-sale form: its number and date, the company,
// the customer; per line code, description, price, discount, discounted
// price, quantity, amount and VAT code; the quantities (`totqta`), the
// gross amount (`totlordo`), discount (`totsconto`) and net amount
// (`totnetto`).
const DocumentLayout& counterSaleLayout();
// "ELENCO VENDITE", the list by sale: number, date, customer and the sale's
// gross amount, discount and net amount (`lordo`, `sconto`, `netto`); their
// sums (`totlordo`, `totsconto`, `totnetto`).
const DocumentLayout& counterSaleListLayout();
// The same for the list by line: the item's description in place of the
// customer.
const DocumentLayout& counterLineListLayout();

}  // namespace orva::print
