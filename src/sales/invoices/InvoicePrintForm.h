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

// The layout an invoice made from a counter sale prints in: a layout whose
// number is 0 (blank, "0" or a letter) is the base layout "1".
inline QString counterSaleInvoiceLayout(const QString& layout) {
  bool number = false;
  const int value = layout.trimmed().toInt(&number);
  return number && value != 0 ? layout.trimmed() : QStringLiteral("1");
}

// Its print form: that of the layout, none for "5", "8" and "9".
inline QString counterSaleInvoicePrintForm(const QString& layout) {
  const QString code = counterSaleInvoiceLayout(layout);
  if (code == QLatin1String("5") || code == QLatin1String("8") || code == QLatin1String("9")) return {};
  return invoicePrintForm(code);
}

}  // namespace orva::sales
