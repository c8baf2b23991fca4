#pragma once

namespace orva::db {
class Database;
}

namespace orva::admin {

// The standing delivery of the demo agents' routes: each route's stops
// built from the customers and sites, and on some stops the items they
// take every day (eggs by the carton, pasta, water, cheese, wine, oil) at
// their route price. A route that already has item rows is left as it is.
// The caller holds the transaction. False when the store refuses a row.
bool addDemoRoutes(db::Database& data);

}  // namespace orva::admin
