#pragma once

#include <QString>

#include "documents/Numbering.h"

namespace orva {
struct WorkingState;
}

namespace orva::app {

// The counter of `series` in the current company and the year the clerk
// works in: the one a new document of the working year takes its number from.
documents::CounterKey workingYearCounter(const WorkingState& ws, const QString& series);

}  // namespace orva::app
