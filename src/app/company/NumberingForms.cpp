/*
 * Registers num01, num02, num03 and ali04 with the context, each under the name of its class.
 */
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "app/company/ali04.h"
#include "app/company/num01.h"
#include "app/company/num02.h"
#include "app/company/num03.h"
#include "platform/forms/RegisterForm.h"

namespace orva::app {

void registerNumberingForms(Context& ctx) {
  registerForm<num01>(ctx, "num01");
  registerForm<num02>(ctx, "num02");
  registerForm<num03>(ctx, "num03");
  registerForm<ali04>(ctx, "ali04");
}

}  // namespace orva::app
