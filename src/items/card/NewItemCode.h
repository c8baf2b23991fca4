#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "documents/Numbering.h"

namespace orva {
struct WorkingState;
namespace db {
class Database;
}
}  // namespace orva

namespace orva::items {

// The code offered for a new item, from the last number of the item
// counter (none when the year has no counter row: numbering starts at 1).
// Plain digits; with zero filling ("S") and a length of 2 to 7, zeros on the
// left up to that length, a longer number left whole. Zero filling with any
// other length offers no code, or "1" when there is no counter row.
QString newItemCode(std::optional<int32_t> lastNumber, bool zeroFill, int length);

// The item counter of the current company and year: the series of the
// document type "NUMART". Leaves the type's series in `sernum`; a missing
// type keeps the series `sernum` already holds.
documents::CounterKey itemCounterKey(db::Database& data, WorkingState& ws);

// The card's proposal for a new item: mode "N", the description handed over
// blanked, and in `artsel` the code newItemCode() gives for the item counter
// and the company's zero filling (`zerisx`, `lungcod`). Returns that code.
// Reads only: the counter moves when a new item is saved.
QString proposeNewItem(db::Database* data, WorkingState& ws);

// The number a saved item code gives the item counter: the code's value when
// it is made of digits only (zero-filled codes included) and fits a counter;
// no value for any other code, which leaves the counter alone.
std::optional<int32_t> counterNumberOfCode(const QString& code);

}  // namespace orva::items
