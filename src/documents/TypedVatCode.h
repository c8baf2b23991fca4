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

// The code a line stores for `code`, as `aliquote` writes it: the table's
// own spelling when it holds the code (letter case and blanks aside) or,
// where the kind reads a code of digits by its number (`byNumber`), the one
// code of digits of the table with that number ("4" and "004" are "04");
// else the code as given, blanks around it left out. A print, an export or
// a summary then finds the table's row under the code stored.
QString tableVatCode(const QString& code, const VatRates& rates, bool byNumber);

// Is the code in `aliquote`, found through its index as the archive
// compares it (`codali`)?
bool vatCodeOnFile(db::Database& data, const QString& code);

}  // namespace orva::documents
