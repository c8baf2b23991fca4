#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"
#include "sales/routes/creacar.h"
#include "sales/routes/creaord.h"
#include "sales/routes/gir01.h"
#include "sales/routes/gir03.h"
#include "sales/routes/prt16.h"

namespace orva::sales {

// Registers the route form, the truck-load form, the two route moves and the route sheet.
void registerRouteForms(Context& ctx) {
  registerForm<creaord>(ctx, "creaord");
  registerForm<creacar>(ctx, "creacar");
  registerForm<gir01>(ctx, "gir01");
  registerForm<gir03>(ctx, "gir03");
  registerForm<prt16>(ctx, "prt16");
}

}  // namespace orva::sales
