/*
 * Ties the listing form classes to string names in the context; for prt01 to prt07 the string is
 * the one the constructor hands to Form, so keep the two alike.
 */
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"
#include "print/listings/MasterListingForm.h"
#include "print/listings/prt06.h"
#include "print/listings/prt07.h"
#include "print/listings/prt12b.h"

namespace orva::print {

// Registers the master-data listings.
void registerListingForms(Context& ctx) {
  registerForm<prt01>(ctx, "prt01");
  registerForm<prt02>(ctx, "prt02");
  registerForm<prt03>(ctx, "prt03");
  registerForm<prt04>(ctx, "prt04");
  registerForm<prt05>(ctx, "prt05");
  registerForm<prt06>(ctx, "prt06");
  registerForm<prt07>(ctx, "prt07");
  registerForm<prt12b>(ctx, "prt12b");
}

}  // namespace orva::print
