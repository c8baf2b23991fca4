#pragma once

#include <QString>

namespace orva::sales {

// The entry form of the company's sheets for its invoice layout (`prgfat`):
// the four-column variant `ddc02a` for the layout "A", the nine-column
// `ddc02` for every other.
inline QString sheetEntryForm(const QString& layout) {
  return layout.trimmed() == u"A" ? QStringLiteral("ddc02a") : QStringLiteral("ddc02");
}

}  // namespace orva::sales
