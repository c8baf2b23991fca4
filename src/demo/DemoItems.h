#pragma once

namespace orva::db {
class Database;
}

namespace orva::admin {

// The demo company's items, ready to try the item list and card, the
// barcode form and the documents: a few groceries, drinks, cleaning goods
// and stationery in four goods groups, each with its EAN-13 barcode built
// from the item code as the barcode form's "Crea Ean" builds it (one item
// has a second barcode for a variant), and a row in the sale price list
// "01" with its public price, VAT included, as the counter sells it; each
// with an opening stock on hand (its first barcode holding it). Items name their supplier among the demo suppliers when those are
// there (add the suppliers first). The item counter of `company` and `currentYear` is brought up to
// the last demo code, so the card proposes the next one. Rows already there
// are kept; only missing ones are added. The caller holds the transaction.
// False when the store refuses a row.
bool addDemoItems(db::Database& data, int company, int currentYear);

}  // namespace orva::admin
