/*
 * Chooses the print form from the caller and the company's layout, then opens it on the order's
 * key if it is registered.
 */
#include "purchase/orders/SupplierOrderPrintOpening.h"

#include "app/Context.h"
#include "app/forms/RangePrintOpening.h"
#include "platform/forms/FormRegistry.h"

namespace orva::purchase {

QString supplierOrderPrintForm(const QString& prgfat, OrderPrintCaller caller) {
  // Tested first, so layout "5" wins over the customer reference; the list with layout "5" falls
  // through to `prt15`.
  if (caller != OrderPrintCaller::List && prgfat == u"5") return QStringLiteral("vindo02b");
  return caller == OrderPrintCaller::OrderWithCustomer ? QStringLiteral("vindo02") : QStringLiteral("prt15");
}

void showSupplierOrderPrint(Context& ctx, OrderPrintCaller caller, const documents::DocumentKey& order) {
  const QString form = supplierOrderPrintForm(ctx.ws().prgfat.str(), caller);
  if (!ctx.forms().has(form)) return;
  // The supplier orders have one numbering, the form's own.
  ctx.forms().show<app::RangePrintTarget>(form, app::RangePrintOpening::of({order.company, order.year, order.number, QString()}));
}

}  // namespace orva::purchase
