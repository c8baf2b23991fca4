#pragma once

namespace orva::db {
class Database;
}

namespace orva::admin {

// Two customer orders of the demo customers in March of `currentYear`, one
// for a delivery site, written line by line as the order entry writes
// them (the header numbered with the first line). Left alone when the
// year's orders already hold some; needs the demo customers, sites and
// items; false when the store refuses a line.
bool addDemoOrders(db::Database& data, int company, int currentYear);

}  // namespace orva::admin
