#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace orva::stats {

// A period box of the statistics forms: empty sets no bound (day 0), a
// date its day number; anything else is no value, and the run is refused.
std::optional<int32_t> periodBound(const QString& text);

}  // namespace orva::stats
