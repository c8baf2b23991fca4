#pragma once

#include <QString>

namespace orva::sales {

// The invoice print form of the company's print layout (`prgfat`): "1" (an
// empty layout counts as "1") the base form, "2" and "A" the delivery-sheet
// forms, "3", "4", "6", "7", "8", "9" the variants. Any other layout ("5")
// has none (empty).
inline QString invoicePrintForm(const QString& layout) {
  const QString code = layout.trimmed().isEmpty() ? QStringLiteral("1") : layout.trimmed();
  static const QList<std::pair<const char*, const char*>> forms{
      {"1", "prt10"},   {"2", "ddc05"},  {"3", "prt10b"}, {"4", "vindo01"}, {"6", "brix01"},
      {"7", "tosk01"},  {"8", "prt10c"}, {"9", "prt10e"}, {"A", "ddc05a"}};
  for (const auto& [layoutCode, form] : forms)
    if (code == QLatin1String(layoutCode)) return QString::fromLatin1(form);
  return {};
}

}  // namespace orva::sales
