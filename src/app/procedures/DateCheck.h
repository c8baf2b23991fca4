#pragma once

#include <QString>

namespace orva {

class Context;

// What the completion of a typed date text gives back.
struct CompletedDate {
  enum class Outcome {
    AsTyped,  // already holds its slashes: handed back unchecked
    Valid,    // completed, and a real day/month/year date
    Invalid,  // completed, but no such date
  };
  Outcome outcome = Outcome::Invalid;
  QString text;  // the field's text, 10 characters, blank-padded
};

// The date fields' completion of what was typed: a text with a slash among
// its first three characters and another one further on is taken as typed;
// anything else is rebuilt as "dd/mm/" + characters 5 to 8, and when nothing
// follows the month the working year is appended ("0102" in 2012 gives
// "01/02/2012", "010212" gives "01/02/12").
CompletedDate completeTypedDate(const QString& typed, int workingYear);

// The date check of every date field: `datain` in, `dataout` out, year from
// `annolav`. An accepted date blanks `datain`; an impossible one is refused
// with a message and leaves `dataout` blank, so the field never receives a
// date accepted earlier in some other field.
void ctrdata(Context& ctx);

}  // namespace orva
