#pragma once

namespace orva::db {
class Database;
}

namespace orva::admin {

// The demo firm's carriers and suppliers: the two demo agents as the
// drivers of their routes (carriers 1 and 2, with the delivery-note and
// invoice types of their route documents) and an outside carrier; a few
// suppliers of a food wholesaler (one suspended), each with its own
// sub-account under the company's suppliers group and account (50 "DEBITI
// VERSO FORNITORI", 50.1 "FORNITORI ITALIA", set on the company when it has
// none) and a purchases account 70.1.x as counter-entry. Rows already there
// are kept; only missing ones are added. Payment terms are those of the demo
// customers, when there. The caller holds the transaction. False when the
// store refuses a row.
bool addDemoSuppliers(db::Database& data, int company);

}  // namespace orva::admin
