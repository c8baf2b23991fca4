#pragma once

namespace orva::db {
class Database;
}

namespace orva::admin {

// A few orders to the demo suppliers in the first months of `currentYear`,
// numbered from 1 in the supplier-order series, one in each state of the
// purchase cycle: in progress, checked by hand, with its delivery note
// recorded, invoiced by a counter-invoice made from it, and its delivery
// note taken into a counter-invoice; and two written open and then
// received as the order's windows receive them: one with its delivery note
// recorded, one with its counter-invoice made from it (when the
// counter-invoice type has its series). Each is written as the order entry
// writes it (the header, then every line through the line editor's write);
// the orders whose goods came in carry their delivery note's or invoice's
// data and type first, so their lines bring the goods into stock. An order
// whose number is already there is left alone. Needs the demo suppliers
// and items (add them first); false when the store refuses a row.
bool addDemoSupplierOrders(db::Database& data, int company, int currentYear);

}  // namespace orva::admin
