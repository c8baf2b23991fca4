#pragma once

#include <QString>

namespace orva::db {
class Database;
}

namespace orva::documents {

class VatRates;

// A VAT code typed into a line's box holds characters beyond the code: more
// than the two characters of a code of `aliquote`, or a number followed by
// anything else ("04x", "4x") that `aliquote` does not hold as typed. Such a
// line is refused rather than stored with a code no summary can file as
// typed. Blanks around the code do not count; a code of letters ("ES",
// "A1") is a code as it stands.
bool vatCodeHasExtraCharacters(const QString& typed, const VatRates& rates);

// The leading number of a code typed in a box, blanks around it left out;
// 0 when it has none.
int leadingCodeValue(const QString& text);

// Is the code in `aliquote`, found through its index as the archive
// compares it (`codali`)?
bool vatCodeOnFile(db::Database& data, const QString& code);

}  // namespace orva::documents
