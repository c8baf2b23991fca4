#pragma once

#include <QString>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/types/Val.h"

namespace orva::master {

// The code typed in a code search box, as the searches read it: its leading
// digits, 0 when there are none (nor any above 0).
inline int32_t typedCode(const QString& text) {
  const double v = std::floor(val(text));
  if (!(v > 0)) return 0;
  return v > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : int32_t(v);
}

}  // namespace orva::master
