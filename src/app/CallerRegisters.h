#pragma once

#include <array>

#include "platform/types/FixedText.h"

namespace orva {

// A caller register of the look-ups (`chiama`, `chiamap`): entry k holds
// "S" while the form owning entry k is the one served; entries run from 1
// to 50.
using CallerRegister = std::array<FixedText<1>, 51>;

// Blanks entries 1 to 50: the look-ups serve no form until one registers.
// A list does it when it opens, so that a look-up opened from it hands its
// choice to no earlier caller.
void clearCallerRegister(CallerRegister& entries);

}  // namespace orva
