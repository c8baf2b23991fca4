#include "app/Context.h"
#include "app/FormCatalog.h"
#include "master/lookup/cli04.h"
#include "master/sites/sed01.h"
#include "master/sites/sed02.h"
#include "master/sites/sed03.h"
#include "platform/forms/RegisterForm.h"

namespace orva::master {

void registerSiteForms(Context& ctx) {
  registerForm<sed02>(ctx, "sed02");
  registerForm<sed01>(ctx, "sed01");
  registerForm<sed03>(ctx, "sed03");
  // The customer look-up, which lists the sites on its second tab.
  registerForm<cli04>(ctx, "cli04");
}

}  // namespace orva::master
