/*
 * Finds the print form of an invoice layout code in a fixed table, by a plain search from the top.
 */
#include "app/company/LayoutPrintForms.h"

#include <utility>

namespace orva::app {

namespace layout_print_forms {

const std::pair<const char*, const char*> kInvoiceForms[] = {
    {"1", "prt10"},  {"2", "ddc05"},  {"3", "prt10b"}, {"4", "vindo01"}, {"6", "brix01"},
    {"7", "tosk01"}, {"8", "prt10c"}, {"9", "prt10e"}, {"A", "ddc05a"}};

}  // namespace layout_print_forms

QString invoicePrintForm(const QString& layout) {
  // Blanks around the code do not count, but case does: " A " finds `ddc05a`, "a" finds nothing.
  const QString code = layout.trimmed();
  for (const auto& [layoutCode, form] : layout_print_forms::kInvoiceForms)
    if (code == QLatin1String(layoutCode)) return QString::fromLatin1(form);
  return {};
}

}  // namespace orva::app
