#pragma once

namespace orva::db {
class Database;
}

namespace orva::admin {

// What the agents' turnover needs on top of the demo documents: the demo
// counter-invoices of `currentYear` carry the supplier agent 1 and its
// supplier list "01", and each kind of agent has a rate of its own on the
// first item of its documents, so the prints show an item's commission
// beside the list's. Rows already there are left alone; false when the
// store refuses one.
bool addDemoAgentTurnover(db::Database& data, int company, int currentYear);

}  // namespace orva::admin
