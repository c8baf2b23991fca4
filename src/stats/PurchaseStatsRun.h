#pragma once

#include "platform/RunStepReport.h"

namespace orva::stats {

enum class PurchaseOutcome {
  Done,
  // The selection found nothing to count: the work tables were emptied.
  NoMovements,
  Stopped,
  Failed,
};

}  // namespace orva::stats
