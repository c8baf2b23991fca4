#pragma once

namespace orva::db {
class Database;
}

namespace orva::admin {

// The demo firm's supplier price-list headers "01" and "02" (valid from the
// first of January of `currentYear`), two supplier agents (codes 1 and 2)
// and their commission percentages on those lists. Rows already there are
// kept; only missing ones are added. The caller holds the transaction.
// False when the store refuses a row.
bool addDemoSupplierLists(db::Database& data, int currentYear);

}  // namespace orva::admin
