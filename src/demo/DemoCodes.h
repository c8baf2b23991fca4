#pragma once

namespace orva::db {
class Database;
}

namespace orva::admin {

// The demo installation's code tables, ready to try the payment, bank and
// VAT forms: the VAT exemption codes beside the rates, payment terms over 60
// and 90 days and in three monthly instalments, the cash (code 1) and a bank,
// the payment modes that go through them, due-date categories, item models
// and units of measure. Rows already there are kept (codes named by other
// demo rows, like the VAT rates and the first payment terms, are not
// touched); only missing ones are added, in one transaction. False when the
// store refuses a row.
bool addDemoCodes(db::Database& data);

}  // namespace orva::admin
