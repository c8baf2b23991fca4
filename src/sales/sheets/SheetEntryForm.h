#pragma once

#include <QString>

#include "app/WorkingState.h"

namespace orva::sales {

// The entry form of the company's sheets: the four-column variant `ddc02a`
// for the layout "A", the nine-column `ddc02` for every other.
inline QString sheetEntryForm(const WorkingState& ws) {
  return ws.prgfat == "A" ? QStringLiteral("ddc02a") : QStringLiteral("ddc02");
}

}  // namespace orva::sales
