#pragma once

#include <QString>

namespace orva::sales {

// The invoice print form deferred invoicing hands its range to, by the
// company's print layout (`prgfat`): "1", or none set, the base form; "2",
// "3", "4", "6", "7" their variants. The other layouts have no print form
// here (empty).
inline QString deferredInvoicePrintForm(const QString& layout) {
  const QString code = layout.trimmed();
  if (code.isEmpty() || code == u"1") return QStringLiteral("prt10");
  if (code == u"2") return QStringLiteral("ddc05");
  if (code == u"3") return QStringLiteral("prt10b");
  if (code == u"4") return QStringLiteral("vindo01");
  if (code == u"6") return QStringLiteral("brix01");
  if (code == u"7") return QStringLiteral("tosk01");
  return {};
}

}  // namespace orva::sales
