#pragma once

#include <QString>

#include "app/company/LayoutPrintForms.h"
#include "platform/types/FixedText.h"

namespace orva::sales {

// The invoice print form of the company's print layout (`prgfat`): the one
// table of the shell, which the main menu's "Stampa fatture" reads too.
using app::invoicePrintForm;

// The print form a dialog that made or finished an invoice opens: that of
// the company's layout, an empty layout being the base one "1", which the
// layout then stays.
inline QString layoutPrintForm(FixedText<1>& layout) {
  if (layout.trimmed().isEmpty()) layout = "1";
  return invoicePrintForm(layout.str());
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
