#pragma once

#include <QString>

namespace orva {

// The EAN-13 check digit of a 12-character body: digits weighted 1 and 3
// alternately from the left, a character that is not a digit counting as 0.
QString ean13CheckDigit(const QString& body12);

// The EAN-13 code proposed for an item code read as 13 characters
// (shorter texts are read blank-padded): "9", zeros, the characters before
// the first blank right-aligned in a 12-character body, then the check digit.
// A text with no blank in its 13 characters, or starting with one, proposes
// the code for an empty item code, 9000000000001.
QString caleanCode(const QString& itemCode);

// Whether the characters of `itemCode` that caleanCode puts into the body
// are all digits: an EAN-13 is thirteen digits, and a code of letters would
// make a barcode no scanner reads (nor the barcode form takes).
bool caleanTakesItemCode(const QString& itemCode);

}  // namespace orva
