#pragma once

namespace orva::items {

// How a pick grid's run ended. A run is one transaction: only Written leaves
// anything in the database.
enum class PickOutcome {
  Written,        // the lines are in the document
  NothingPicked,  // no row had a quantity: nothing to write
  LineLimit,      // the document has no line number left
  // A line's amount, the document's sums or a stock counter the goods move
  // would pass what an amount holds.
  OutOfRange,
  Failed,         // the database refused a write
};

struct PickRun {
  PickOutcome outcome = PickOutcome::Failed;
  // The document's last line number after the run; as it was before when
  // nothing was written.
  int lastLine = 0;
  int lines = 0;  // lines written
};

}  // namespace orva::items
