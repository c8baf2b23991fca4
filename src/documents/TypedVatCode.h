#pragma once

#include <QString>
#include <optional>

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

// The code of `aliquote` a code typed in a box names, as the table writes
// it: the table's own spelling of the code as typed (letter case and blanks
// around it aside) or, a code of digits, the one code of digits of the table
// with its number ("4" and "004" are "04"); none when the table has
// neither. Every box that takes a VAT code reads it so, and stores what
// this gives: a print, an export or a summary then finds the table's row
// under the code stored.
std::optional<QString> typedVatCode(const QString& typed, const VatRates& rates);
std::optional<QString> typedVatCode(db::Database& data, const QString& typed);

// The code a line stores for `code`: typedVatCode's, else the code as
// given, blanks around it left out.
QString tableVatCode(const QString& code, const VatRates& rates);

// Does a code typed name a code of `aliquote` (typedVatCode)?
bool vatCodeOnFile(db::Database& data, const QString& code);

}  // namespace orva::documents
