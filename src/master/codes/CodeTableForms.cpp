/*
 * Registers the form classes of the code tables, each under the name by which other forms ask for
 * it.
 */
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "master/accounts/pco07.h"
#include "master/codes/NamedCodeForms.h"
#include "master/codes/ali01.h"
#include "master/codes/ali02.h"
#include "master/codes/ban01.h"
#include "master/codes/ban01a.h"
#include "master/codes/pag01a.h"
#include "master/codes/pag02.h"
#include "master/codes/pag02a.h"
#include "master/codes/pag03.h"
#include "platform/forms/RegisterForm.h"

namespace orva::master {

void registerCodeTableForms(Context& ctx) {
  registerForm<pag03>(ctx, "pag03");
  registerForm<pag01a>(ctx, "pag01a");
  registerForm<pag02>(ctx, "pag02");
  registerForm<pag02a>(ctx, "pag02a");
  registerForm<ban01>(ctx, "ban01");
  registerForm<ban01a>(ctx, "ban01a");
  // The names of the cat01 and col01 pairs must equal those in categoryForms() and modelForms(),
  // because each form of a pair opens the other by that text.
  registerForm<cat01>(ctx, "cat01");
  registerForm<cat01a>(ctx, "cat01a");
  registerForm<col01>(ctx, "col01");
  registerForm<col01a>(ctx, "col01a");
  registerForm<ali01>(ctx, "ali01");
  registerForm<ali02>(ctx, "ali02");
  registerForm<pco07>(ctx, "pco07");
}

}  // namespace orva::master
