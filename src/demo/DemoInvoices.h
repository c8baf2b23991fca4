#pragma once

namespace orva::db {
class Database;
}

namespace orva::admin {

// A few immediate invoices of the demo customers in February of
// `currentYear` and a credit note for goods given back, each written as the
// invoice entry and the credit-note form write them (the header with its
// number, every line with its stock, last price and VAT summary), the
// invoices finished as the finishing dialog does (transport data, one with
// transport expenses, each carried by the van of its customer's route) and
// the credit note paid back by cheque. A document
// whose number is already there is left alone. Needs the demo customers,
// items and transport codes; false when the store refuses a row.
bool addDemoInvoices(db::Database& data, int company, int currentYear);

}  // namespace orva::admin
