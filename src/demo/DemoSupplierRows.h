#pragma once

namespace orva::db {
class Database;
}

namespace orva::admin {

// The rows of the demo firm's supplier price lists: drinks in list "01",
// groceries in list "02", each with its base cost, discounts, goods
// discount, levy and final cost, valid from the first of January of
// `currentYear`. A row is added only when its list and item are there and
// the list does not hold the item yet. The caller holds the transaction.
// False when the store refuses a row.
bool addDemoSupplierRows(db::Database& data, int currentYear);

}  // namespace orva::admin
