#include "purchase/orders/SupplierOrderPrintOpening.h"

#include "app/Context.h"
#include "platform/forms/FormRegistry.h"

namespace orva::purchase {

QString supplierOrderPrintForm(const QString& prgfat, OrderPrintCaller caller) {
  if (caller != OrderPrintCaller::List && prgfat == u"5") return QStringLiteral("vindo02b");
  return caller == OrderPrintCaller::OrderWithCustomer ? QStringLiteral("vindo02") : QStringLiteral("prt15");
}

void showSupplierOrderPrint(Context& ctx, OrderPrintCaller caller, int32_t number, int year) {
  WorkingState& ws = ctx.ws();
  const QString form = supplierOrderPrintForm(ws.prgfat.str(), caller);
  if (!ctx.forms().has(form)) return;
  ws.nrdal = number;
  ws.nral = number;
  ws.annodocf = year;
  ctx.forms().show(form);
}

}  // namespace orva::purchase
