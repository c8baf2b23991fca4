/*
 * Ties each form class of the company folder to the name it is registered under in the given
 * Context.
 */
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "app/company/com01.h"
#include "app/company/com01a.h"
#include "app/company/ute07.h"
#include "app/company/ute08.h"
#include "platform/forms/RegisterForm.h"

namespace orva::app {

void registerCompanyForms(Context& ctx) {
  registerForm<ute08>(ctx, "ute08");
  registerForm<ute07>(ctx, "ute07");
  registerForm<com01>(ctx, "com01");
  registerForm<com01a>(ctx, "com01a");
}

}  // namespace orva::app
