#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace orva {

// The year and number a dialog that makes a document lets the clerk type
// (its boxes "Anno" and "Numero"), as they key the document made.
struct TypedDocumentKey {
  int year = 0;
  int32_t number = 0;
};

// A year of four digits from 1900 to 9999; none for anything else (letters,
// nothing, a year out of range). Whether a counter numbers in it is the
// run's to ask, as it takes the number.
std::optional<int> typedDocumentYear(const QString& text);
// A whole number of digits alone from 1 to 32767, what a document number
// holds; none for anything else ("4,7", letters, a sign, nothing).
std::optional<int32_t> typedDocumentNumber(const QString& text);

}  // namespace orva
