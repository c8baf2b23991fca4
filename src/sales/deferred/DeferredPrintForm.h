#pragma once

#include <QString>

#include "sales/invoices/InvoicePrintForm.h"

namespace orva::sales {

// The invoice print form deferred invoicing hands its range to: the
// invoice print form of the company's layout (`prgfat`; none set counts as
// "1"), for the layouts "1", "2", "3", "4", "6" and "7". The other layouts
// have no print form after a deferred run (empty).
inline QString deferredInvoicePrintForm(const QString& layout) {
  const QString code = layout.trimmed();
  for (const char* served : {"", "1", "2", "3", "4", "6", "7"})
    if (code == QLatin1String(served)) return invoicePrintForm(code.isEmpty() ? QStringLiteral("1") : code);
  return {};
}

}  // namespace orva::sales
