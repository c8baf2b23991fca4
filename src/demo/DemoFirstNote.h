#pragma once

namespace orva::db {
class Database;
}

namespace orva::admin {

// What the accounting program writes and this one only reads, so that the
// exports, the agendas and the charts have something to show, as it would
// have registered the demo's own documents of `currentYear`: a VAT
// registration of the first note for each sales invoice and credit note and
// for each counter-invoice (from their headers' VAT slots, free goods' tax,
// expenses and stamp duty), the collection of the year's first invoice, and
// a due date a month after each invoice and counter-invoice (the collected
// one paid). Added only when the company has none of them; needs the demo
// documents.
bool addDemoFirstNote(db::Database& data, int company, int currentYear);

}  // namespace orva::admin
