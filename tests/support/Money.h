#pragma once

#include <ostream>
#include <string>

#include "platform/types/Currency.h"
#include "platform/types/Decimal.h"

namespace orva {

// Failure messages show an exact value as its decimal text.
inline void PrintTo(const Decimal& d, std::ostream* os) { *os << d.toString().toStdString(); }

namespace test {

// An amount as a test compares it: four decimals, point separated.
inline std::string money(Currency c) { return c.toString().toStdString(); }

// An exact value written with a point: dec("2851.475").
inline Decimal dec(const char* text) { return Decimal::fromText(text).value(); }

}  // namespace test
}  // namespace orva
