#pragma once

namespace orva {

class Context;

// The date check on the working state: `datain` in, `dataout` out, a day and
// month alone taking the year `annolav`. The text is read as every date box
// reads it (parseTypedDate): an accepted date goes to `dataout` as
// dd/mm/yyyy and blanks `datain`; a text that is no date is refused with the
// date message and leaves `dataout` blank, so a field never receives a date
// accepted earlier in some other field.
void ctrdata(Context& ctx);

}  // namespace orva
