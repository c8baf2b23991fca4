#pragma once

#include <QString>

namespace orva {

class Decimal;

// The numeric value of a text as the old runtime's Val read it: leading
// blanks skipped, an optional sign, digits with an optional decimal point;
// reading stops at the first other character. "3 copie" is 3, "abc" and ""
// are 0. Blanks inside the digits are skipped as the old function did.
double val(const QString& text);
// The same reading, exactly: for a rate or a count that a price rule
// computes with.
Decimal valDecimal(const QString& text);

}  // namespace orva
