/*
 * Makes the carrier and supplier forms known to the program, each under a name equal to its class
 * name.
 */
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "master/carriers/tra01.h"
#include "master/carriers/tra03.h"
#include "master/carriers/tra04.h"
#include "master/suppliers/for01.h"
#include "master/suppliers/for02.h"
#include "master/suppliers/for03.h"
#include "master/suppliers/for04.h"
#include "platform/forms/RegisterForm.h"

namespace orva::master {

// Other code refers to a form by this text, so renaming a class here means keeping the text in
// step with its users.
void registerSupplierForms(Context& ctx) {
  registerForm<tra01>(ctx, "tra01");
  registerForm<tra03>(ctx, "tra03");
  registerForm<tra04>(ctx, "tra04");
  registerForm<for01>(ctx, "for01");
  registerForm<for02>(ctx, "for02");
  registerForm<for03>(ctx, "for03");
  registerForm<for04>(ctx, "for04");
}

}  // namespace orva::master
