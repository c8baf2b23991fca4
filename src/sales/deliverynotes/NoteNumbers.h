#pragma once

#include <cstdint>
#include <optional>

#include "documents/Numbering.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// What the dialog of a note made from an order shows of the series: the
// number it proposes (the counter's next one; none when the year has no
// counter for the series) and the highest number a note of the company,
// year and series has (0 when it has none). Proposed and last differ by one
// unless a note was numbered past the counter or the counter is missing.
struct NoteSeriesNumbers {
  std::optional<int32_t> proposed;
  int32_t last = 0;
};
NoteSeriesNumbers noteSeriesNumbers(db::Database& data, const documents::CounterKey& series);

// The number a new note started from the delivery-note selection takes: one
// after the counter's last, 1 when the year has no counter for the series.
int32_t newNoteNumber(db::Database& data, const documents::CounterKey& series);

}  // namespace orva::sales
