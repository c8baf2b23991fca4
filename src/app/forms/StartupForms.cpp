/*
 * Registers the start-up forms under string names. Other forms pass these same strings to
 * forms().show, findAs or close, so a renamed form must be renamed there too.
 */
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "app/forms/arc01.h"
#include "app/forms/arc01b.h"
#include "app/forms/com02.h"
#include "app/forms/main.h"
#include "app/forms/prtscr.h"
#include "platform/forms/RegisterForm.h"

namespace orva::app {

void registerStartupForms(Context& ctx) {
  registerForm<com02>(ctx, "com02");
  registerForm<main>(ctx, "main");
  registerForm<arc01>(ctx, "arc01");
  registerForm<arc01b>(ctx, "arc01b");
  registerForm<prtscr>(ctx, "prtscr");
}

}  // namespace orva::app
