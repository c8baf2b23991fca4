#pragma once

#include <functional>

namespace orva::stats {

// Told before each step of a purchase statistics run (the supplier
// statistics, the ABC list, the average-cost update); false stops the run
// and leaves its tables as they were.
using PurchaseProgress = std::function<bool(int done, int total)>;

enum class PurchaseOutcome {
  Done,
  // The selection found nothing to count: the work tables were emptied.
  NoMovements,
  Stopped,
  Failed,
};

}  // namespace orva::stats
