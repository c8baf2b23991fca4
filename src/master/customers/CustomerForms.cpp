/*
 * Ties the names "cli05" and "cli02" to their form classes, so the catalogue can open them.
 */
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "master/customers/cli02.h"
#include "master/customers/cli05.h"
#include "platform/forms/RegisterForm.h"

namespace orva::master {

void registerCustomerForms(Context& ctx) {
  registerForm<cli05>(ctx, "cli05");
  registerForm<cli02>(ctx, "cli02");
}

}  // namespace orva::master
