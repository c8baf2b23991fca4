#pragma once

#include <string>

#include "platform/types/Currency.h"

namespace orva::test {

// An amount as a test compares it: four decimals, point separated.
inline std::string money(Currency c) { return c.toString().toStdString(); }

}  // namespace orva::test
