#pragma once

namespace orva::db {
class Database;
}

namespace orva::admin {

// The demo company's pallet data: the GS1 company prefix of `company` and a
// logistic item for the demo passata (item "2", its barcode as "Crea Ean"
// builds it), ready to print a pallet label. Rows already there are kept.
// The caller holds the transaction; false when the store refuses a row.
bool addDemoLogisticItems(db::Database& data, int company, int currentYear);

}  // namespace orva::admin
