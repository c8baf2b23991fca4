#pragma once

namespace orva::db {
class Database;
}

namespace orva::admin {

// The transport code tables the delivery-note dialogs list, as an Italian
// trading firm fills them: the transport reasons (1 "VENDITA", which leaves
// the note to invoicing, and the reasons whose notes are not invoiced, such
// as "C/VISIONE"), the carriage terms, the aspects of the goods and who
// carries the goods (code 2, the dialogs' default, is the sender: the firm
// delivers with its own vans). Rows already there are kept. The caller
// holds the transaction; false when the store refuses a row.
bool addDemoTransportCodes(db::Database& data);

// A few delivery notes of the demo customers in January of `currentYear`,
// numbered from 1 in the series of the sales delivery notes, each written
// as the entry form writes it (the header, then every item line with its
// stock movement and the customer's last price) and finished as the
// finishing dialog does (transport data and the reason's invoicing state).
// One of them goes on approval and so is not to invoice. Each note
// travels on the van of its customer's route (the route's agent is its
// carrier), and two load notes of carrier 1's van (the load type numbered
// in the series "B4", which the van stock reads as loads) take on board in
// February the goods its invoices then sell. A note whose number is
// already there is left alone. Needs the demo customers and items (add
// them first); false when the store refuses a row.
bool addDemoDeliveryNotes(db::Database& data, int company, int currentYear);

}  // namespace orva::admin
