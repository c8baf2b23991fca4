#pragma once

#include <QString>

namespace orva::sales {

// The delivery-note print form of the company's print layout (`prgfat`),
// which the delivery-note runs open when they end: "1" the base form, "8"
// and "9" the two variants. Any other layout has none (empty).
inline QString notePrintForm(const QString& layout) {
  const QString code = layout.trimmed();
  if (code == u"1") return QStringLiteral("prt11");
  if (code == u"8") return QStringLiteral("prt11c");
  if (code == u"9") return QStringLiteral("prt11e");
  return {};
}

}  // namespace orva::sales
