#include "app/Context.h"
#include "app/FormCatalog.h"
#include "master/supplieragents/SupplierListEntry.h"
#include "master/supplieragents/Ute03a.h"
#include "master/supplieragents/Ute04a.h"
#include "master/commissions/PriceListLookup.h"
#include "master/supplieragents/ord06.h"
#include "master/supplieragents/ute05.h"
#include "master/supplieragents/ute05a.h"
#include "platform/forms/RegisterForm.h"

namespace orva::master {

void registerSupplierAgentForms(Context& ctx) {
  // The supplier agents and their commissions per list and per item.
  registerForm<ute05>(ctx, "ute05");
  registerForm<ute05a>(ctx, "ute05a");
  registerForm<Ute03a>(ctx, "Ute03a");
  registerForm<Ute04a>(ctx, "Ute04a");
  // The supplier price-list headers and their look-up.
  registerForm<ord06>(ctx, "ord06");
  registerForm<ord07>(ctx, "ord07");
  registerForm<ord07a>(ctx, "ord07a");
  registerForm<lis09f>(ctx, "lis09f");
}

}  // namespace orva::master
