#pragma once

namespace orva::db {
class Database;
}

namespace orva::admin {

// Delivery sites for some of the demo customers (the supermarket's shops,
// the restaurant's service entrance, the hotel's store and restaurant), on
// the demo agents' routes. Customers that are not there are passed over;
// sites already there are kept. The caller holds the transaction. False
// when the store refuses a row.
bool addDemoSites(db::Database& data);

}  // namespace orva::admin
