#pragma once

#include "documents/Numbering.h"

namespace orva {
struct WorkingState;
}

namespace orva::app {

// The counter of the document the working state holds: `codsoc`, `numsel`
// and `annodoc`.
documents::CounterKey counterOfDocument(const WorkingState& ws);

}  // namespace orva::app
