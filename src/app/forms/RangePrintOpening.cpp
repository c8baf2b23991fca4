/*
 * Packs the document range held in the working state into the opening that a range print form is
 * handed.
 */
#include "app/forms/RangePrintOpening.h"

#include "app/WorkingState.h"

namespace orva::app {

RangePrintOpening lastRangeOpening(const WorkingState& ws) {
  RangePrintOpening opening;
  opening.series = ws.numsel.str().trimmed();
  opening.firstNumber = ws.nrdal;
  opening.lastNumber = ws.nral;
  return opening;
}

}  // namespace orva::app
