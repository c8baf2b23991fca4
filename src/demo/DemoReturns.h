#pragma once

namespace orva::db {
class Database;
}

namespace orva::admin {

// A few returns of goods to the demo suppliers in the first months of
// `currentYear`, numbered from 1 in the returns' series, written as the
// return entry writes them (every line through its line write, the goods
// leaving the item and its barcode): one with a line by barcode and one by
// code, one with a free-goods line; none registered as paid, so the
// demo's paid due dates stay the sales documents'. A return whose
// number is already there is left alone. Needs the demo suppliers and items
// (add them first); false when the store refuses a row.
bool addDemoReturns(db::Database& data, int company, int currentYear);

}  // namespace orva::admin
