#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"
#include "sales/orders/ven02.h"
#include "sales/orders/ven05.h"
#include "sales/orders/ven06.h"
#include "sales/orders/ven09.h"

namespace orva::sales {

// Registers the customer orders: selection, list, entry and range deletion.
void registerOrderForms(Context& ctx) {
  registerForm<ven05>(ctx, "ven05");
  registerForm<ven06>(ctx, "ven06");
  registerForm<ven02>(ctx, "ven02");
  registerForm<ven09>(ctx, "ven09");
}

}  // namespace orva::sales
