/*
 * Builds the numbering key from the working state, with `numsel` trimmed of blanks.
 */
#include "app/company/DocumentCounter.h"

#include "app/WorkingState.h"

namespace orva::app {

documents::CounterKey counterOfDocument(const WorkingState& ws) {
  return {ws.codsoc, ws.numsel.trimmed(), ws.annodoc};
}

}  // namespace orva::app
