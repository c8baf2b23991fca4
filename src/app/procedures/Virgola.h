#pragma once

#include <QString>

namespace orva {

class Context;

// A typed number in the decimal-comma form the fields keep: every point
// becomes a comma and blanks go ("12 . 50 " gives "12,50"). Every digit
// typed stays: a number longer than its box takes is refused by the box's
// reader, never cut to fewer digits. Nothing else is checked: the callers
// that need a number refuse what does not read as one.
QString commaDecimalText(const QString& typed);

// The number normalisation of price and quantity fields: `numtxt` in and out.
void virgola(Context& ctx);

}  // namespace orva
