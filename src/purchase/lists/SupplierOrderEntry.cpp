/*
 * Picks the entry form for a supplier order from the company's layout code, trimmed first, and the
 * way it is opened.
 */
#include "purchase/lists/SupplierOrderEntry.h"

namespace orva::purchase {

QString supplierOrderForm(const QString& prgfat, OrderOpening by) {
  const QString layout = prgfat.trimmed();
  const bool withCustomer = layout == u"4" || (layout == u"5" && by == OrderOpening::Button);
  return withCustomer ? QStringLiteral("vindo03") : QStringLiteral("ord02");
}

}  // namespace orva::purchase
