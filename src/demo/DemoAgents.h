#pragma once

namespace orva::db {
class Database;
}

namespace orva::admin {

// The demo agents' commission percentages on the demo sale price lists
// "01" and "02". Agents or lists that are not there are passed over; rows
// already there are kept. The caller holds the transaction. False when the
// store refuses a row.
bool addDemoAgentCommissions(db::Database& data);

}  // namespace orva::admin
