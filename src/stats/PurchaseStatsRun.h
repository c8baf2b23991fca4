#pragma once

#include "platform/RunStepReport.h"

namespace orva::stats {

enum class PurchaseOutcome {
  Done,
  // The selection found nothing to count: the work tables were emptied.
  NoMovements,
  Stopped,
  // A sum passed what an amount holds: nothing was written.
  OutOfRange,
  Failed,
};

}  // namespace orva::stats
