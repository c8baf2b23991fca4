#pragma once

namespace orva::db {
class Database;
}

namespace orva::admin {

// A few orders to the demo suppliers in the first months of `currentYear`,
// numbered from 1 in the supplier-order series, one in each state of the
// purchase cycle, each reached as a user reaches it: in progress, checked
// by hand, with its delivery note recorded, invoiced by a counter-invoice
// made from it (with transport under the company's transport VAT code),
// and with its delivery note taken into a counter-invoice of the
// supplier's notes (when the counter-invoice type has its series). Each
// is written as the order entry writes it (the header, then every line
// through the line editor's write) and then received through the orders'
// own windows' logic, so every order can be opened, corrected and
// cancelled as the program lets it. An order whose number is already
// there is left alone. Needs the demo suppliers and items (add them
// first); false when the store refuses a row.
bool addDemoSupplierOrders(db::Database& data, int company, int currentYear);

}  // namespace orva::admin
