/*
 * Builds the counter key from the working company, the given series and the working year.
 */
#include "app/company/WorkingYearCounter.h"

#include "app/WorkingState.h"

namespace orva::app {

documents::CounterKey workingYearCounter(const WorkingState& ws, const QString& series) {
  return {ws.codsoc, series, ws.annolav};
}

}  // namespace orva::app
