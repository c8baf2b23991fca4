#pragma once

#include "app/forms/RangePrintOpening.h"
#include "support/StandInForm.h"

namespace orva::test {

// A stand-in for a range print form: it keeps the opening it is handed
// (and, as any stand-in, the working state at its load).
using StandInPrintForm = StandInOpenedOn<app::RangePrintOpening>;

}  // namespace orva::test
