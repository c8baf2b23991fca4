#pragma once

#include <optional>

namespace orva::db {
class Database;
}

namespace orva::app {

// Opens a year for numbering: adds the counter row of `company` and `year`
// for every series of `numtipo` that has none, with the series' description
// and ultnum 0. Rows already there keep their last number and description,
// so the run can be repeated (a series added later gets its counter then).
// A series with a blank code is passed over: no document type can name it.
// One transaction. The number of rows added; no value when the store failed
// (nothing is then added).
std::optional<int> createYearCounters(db::Database& db, int company, int year);

}  // namespace orva::app
