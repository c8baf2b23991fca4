/*
 * Resets a register's entries to one blank, leaving entry 0 untouched.
 */
#include "app/CallerRegisters.h"

namespace orva {

void clearCallerRegister(CallerRegister& entries) {
  for (int k = 1; k <= 50; ++k) entries[k] = " ";
}

}  // namespace orva
