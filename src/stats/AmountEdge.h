#pragma once

#include <QString>

#include "platform/db/Collation.h"

namespace orva::stats {

// Whether a statement the archive refused stopped on a sum past what an
// amount holds (orva_sum, orva_times) rather than on the archive itself.
inline bool pastAmountEdge(const QString& error) {
  return error.contains(QLatin1StringView(db::kOrvaAmountOutOfRange));
}

}  // namespace orva::stats
