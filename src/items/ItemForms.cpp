#include "app/Context.h"
#include "app/FormCatalog.h"
#include "items/card/art20.h"
#include "items/list/art06.h"
#include "items/lookup/Art14.h"
#include "items/lookup/Art14b.h"
#include "items/pricelists/rows/art12.h"
#include "platform/forms/RegisterForm.h"

namespace orva::items {

void registerItemForms(Context& ctx) {
  registerForm<art20>(ctx, "art20");
  registerForm<art06>(ctx, "art06");
  registerForm<Art14>(ctx, "Art14");
  registerForm<Art14b>(ctx, "Art14b");
  registerForm<pricerows::art12>(ctx, "art12");
}

}  // namespace orva::items
