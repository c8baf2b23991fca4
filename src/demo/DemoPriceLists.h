#pragma once

namespace orva::db {
class Database;
}

namespace orva::admin {

// The demo company's second sale price list, "02" for restaurants and
// hotels, filled as the price-list card's generation by group fills a list:
// a row for every demo item in the lists, at its group's markup, with public
// prices raised to a step of 5 cents. Add the items first. Rows already
// there are kept; only missing ones are added. The caller holds the
// transaction. False when the store refuses a row.
bool addDemoPriceLists(db::Database& data, int currentYear);

}  // namespace orva::admin
