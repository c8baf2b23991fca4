#pragma once

namespace orva::db {
class Database;
}

namespace orva::admin {

// An inventory of each kind at the end of January of `currentYear`, neither
// confirmed yet: number 1 counts three items one by one (as the single-item
// entry writes its lines, costed at their VAT codes), number 2 is a whole
// inventory of every stocked item (as the front form makes it) with the
// count and cost typed on its first three lines. An inventory whose number
// is already there is left alone. Needs the demo items (add them first);
// false when the store refuses a row.
bool addDemoInventories(db::Database& data, int company, int currentYear);

// What a handheld count would have left, so the inventory control has
// something to compare: four items marked counted (their count the
// inventory quantity the year's stock starts from), with a picking place
// and a second stock, and reserve notes on one of them. Nothing in the
// program writes these itself. False when the store refuses a row.
bool addDemoHandheldCount(db::Database& data);

}  // namespace orva::admin
