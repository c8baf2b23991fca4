#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace orva::exchange {

// The date range of an export form: each box, when filled, must hold a date
// (four digits ddmm take the working year) and becomes that bound; an
// empty box keeps the bound the working state already holds.
struct TypedDateRange {
  int32_t from = 0;  // day numbers
  int32_t to = 0;
  // Which box held no date: 1 the first, 2 the second, 0 none.
  int badBox = 0;
};

TypedDateRange typedDateRange(const QString& fromBox, const QString& toBox, int workingYear, int32_t heldFrom,
                              int32_t heldTo);

}  // namespace orva::exchange
