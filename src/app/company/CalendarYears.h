#pragma once

#include <QList>
#include <QString>

namespace orva::db {
class Database;
}

namespace orva::app {

// The Italian name of month 1..12 ("Gennaio" .. "Dicembre").
QString monthName(int month);

// Fills the calendar of the data database for `years`: the twelve months
// in `mesi`, each year in `anni` and each of its days in `calendario`
// (year, month, day, weekday 1 Monday .. 7 Sunday). Rows already there are
// kept, so the fill can be repeated and a year given twice is filled once.
// Years outside 1900..9999 are passed over. One transaction; false when
// the store refused a row (nothing is then added).
bool fillCalendarYears(db::Database& data, const QList<int>& years);

}  // namespace orva::app
