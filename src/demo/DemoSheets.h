#pragma once

class QDate;

namespace orva::db {
class Database;
}

namespace orva::admin {

// The monthly delivery sheets of the demo: the default column table (the
// nine eggs, one a column), the own columns of the sheet customer (8), and
// that customer's sheet of `today`'s month, with the days delivered so far
// (every day but Sunday up to `today`), their lots, and the customer's last
// prices of the first columns. A customer that has its sheet of the month
// is left as it is. The caller holds the transaction. False when the store
// refuses a row.
bool addDemoSheets(db::Database& data, int company, const QDate& today);

}  // namespace orva::admin
