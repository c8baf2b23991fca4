#include "data/Schemas.h"

namespace orva::app {

using namespace db;

// The calendar of the data database, shared by every company: one row a
// day of each year the archive offers, the twelve month names and the
// years. The archive set-up and the opening of a year fill them
// (CalendarYears.h); the due-date agendas and the month and year lists
// only read them.
void declareCalendarTables(Schema& s) {
  s.add({QStringLiteral("calendario"), {
      integerCol("anno"), integerCol("mese"), dateCol("gdata"),
      // 1 Monday .. 7 Sunday.
      integerCol("ggsett"),
      integerCol("giorno"),
  }, {
      {QStringLiteral("gdata"), {QStringLiteral("gdata")}, true},
      {QStringLiteral("mese"), {QStringLiteral("anno"), QStringLiteral("mese"), QStringLiteral("gdata")}, false},
  }});
  s.add({QStringLiteral("mesi"), {integerCol("mese"), textCol("desmese", 12)},
         {{QStringLiteral("mese"), {QStringLiteral("mese")}, true}}});
  s.add({QStringLiteral("anni"), {integerCol("anno")},
         {{QStringLiteral("anno"), {QStringLiteral("anno")}, true}}});
}

}  // namespace orva::app
