#pragma once

#include <QString>

#include "app/company/DocumentTypes.h"

namespace orva {

// The delivery-note print form the delivery-note runs open when they end.
// A van's loading note (`DDTVEN4`) goes to the form of the loading notes,
// "prt11b"; any other note to the form of the company's print layout
// (`prgfat`): "1" the base form, "8" and "9" the two variants. Any other
// layout has none (empty).
inline QString notePrintForm(const QString& layout, const QString& noteType) {
  if (noteType.trimmed() == app::doccode::kDdtVen4) return QStringLiteral("prt11b");
  const QString code = layout.trimmed();
  if (code == u"1") return QStringLiteral("prt11");
  if (code == u"8") return QStringLiteral("prt11c");
  if (code == u"9") return QStringLiteral("prt11e");
  return {};
}

}  // namespace orva
