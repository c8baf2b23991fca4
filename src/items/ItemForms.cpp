#include "app/Context.h"
#include "app/FormCatalog.h"
#include "items/card/art20.h"
#include "items/list/art06.h"
#include "items/pricelists/groups/ali03.h"
#include "items/pricelists/itemrows/art13.h"
#include "items/pricelists/itemrows/lis04.h"
#include "items/pricelists/itemrows/lis05.h"
#include "platform/forms/RegisterForm.h"

namespace orva::items {

void registerItemForms(Context& ctx) {
  registerForm<art20>(ctx, "art20");
  registerForm<art06>(ctx, "art06");
  registerForm<ali03>(ctx, "ali03");
  registerForm<lis04>(ctx, "lis04");
  registerForm<lis05>(ctx, "lis05");
  registerForm<art13>(ctx, "art13");
}

}  // namespace orva::items
