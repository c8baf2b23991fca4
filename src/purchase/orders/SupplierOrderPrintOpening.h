#pragma once

#include <QString>
#include <cstdint>

#include "documents/DocumentTables.h"

namespace orva {

class Context;

namespace purchase {

// Which supplier-order form asks for a print: the order (`ord02`), the
// order with a customer reference (`vindo03`), the order list (`ord05`).
enum class OrderPrintCaller { Order, OrderWithCustomer, List };

// The print form the caller opens for a company of print layout `prgfat`:
// the commission proposal `vindo02b` for layout "5" from either order form;
// otherwise the base print `prt15` from the order and the list, the
// letterhead print `vindo02` from the order with a customer reference.
QString supplierOrderPrintForm(const QString& prgfat, OrderPrintCaller caller);

// Shows that print form on the order `order` (its company, year and
// number); nothing when the form is not registered.
void showSupplierOrderPrint(Context& ctx, OrderPrintCaller caller, const documents::DocumentKey& order);

}  // namespace purchase
}  // namespace orva
