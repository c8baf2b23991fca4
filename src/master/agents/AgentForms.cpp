/*
 * Registers the agents forms, along with lis09 and cli03, under the names they are opened by.
 */
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "master/agents/Ute03.h"
#include "master/agents/Ute04.h"
#include "master/agents/age04.h"
#include "master/agents/ute02.h"
#include "master/agents/ute02a.h"
#include "master/commissions/PriceListLookup.h"
#include "master/customers/cli03.h"
#include "platform/forms/RegisterForm.h"

namespace orva::master {

// The strings must match those used on opening: openAgentCard, for instance, asks for "ute02" or
// "ute02a".
void registerAgentForms(Context& ctx) {
  registerForm<ute02>(ctx, "ute02");
  registerForm<ute02a>(ctx, "ute02a");
  registerForm<age04>(ctx, "age04");
  registerForm<Ute03>(ctx, "Ute03");
  registerForm<Ute04>(ctx, "Ute04");
  registerForm<lis09>(ctx, "lis09");
  registerForm<cli03>(ctx, "cli03");
}

}  // namespace orva::master
