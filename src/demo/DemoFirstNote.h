#pragma once

namespace orva::db {
class Database;
}

namespace orva::admin {

// What the accounting program writes and this one only reads, so that the
// exports, the agendas and the charts have something to show: VAT
// registrations of the first note (sales invoices, a credit note, purchase
// invoices, a collection) in the first months of `currentYear`, and unpaid
// customer and supplier due dates through the year. Added only when the
// company has none of them; needs the demo customers and suppliers.
bool addDemoFirstNote(db::Database& data, int company, int currentYear);

}  // namespace orva::admin
