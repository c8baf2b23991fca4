#pragma once

namespace orva::db {
class Database;
}

namespace orva::admin {

// The demo's counter customer: customer 1 is a supermarket of its own.
inline constexpr int kDemoCounterCustomer = 9;

// The demo company's customers, ready to try the customer card, the
// look-ups and the documents: a handful of shops, bars, restaurants and
// hotels of northern Italy (one suspended, one invoiced to another), each
// with its sub-account under the company's customers group and account
// (40 "CREDITI VERSO CLIENTI", 40.1 "CLIENTI ITALIA", set on the company when
// it has none), and what their cards name: payment terms, price lists "01"
// and "02", two agents and the sales accounts 80.1.x as counter-accounts.
// Rows already there are kept; only missing ones are added. The caller
// holds the transaction. False when the store refuses a row.
// The counter customer `kDemoCounterCustomer` ("CLIENTE AL BANCO") is the
// one the installation's counter sales start from.
bool addDemoCustomers(db::Database& data, int company, int currentYear);

}  // namespace orva::admin
