#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"
#include "stock/InventoryConfirmationForm.h"
#include "stock/InventoryEntryForm.h"
#include "stock/InventoryFrontForm.h"
#include "stock/InventoryGroupForm.h"
#include "stock/InventoryListForm.h"

namespace orva::stock {

// Registers the inventories' front form, list, the entry of both kinds,
// the confirmation and the group chooser.
void registerInventoryForms(Context& ctx) {
  registerForm<inv03>(ctx, "inv03");
  // The list opens the chosen inventory in its entry.
  ctx.forms().registerForm(QStringLiteral("inv01"), [&ctx] {
    return new inv01(ctx, [](FormRegistry& forms, const InventoryOpening& opening) {
      forms.show<InventoryEntryForm>(opening.kind->form, opening);
    });
  });
  registerForm<inv04>(ctx, "inv04");
  registerForm<gru01>(ctx, "gru01");
  for (const InventoryKindRules* kind : {&kSingleItemsInventory, &kWholeInventory})
    ctx.forms().registerForm(kind->form, [&ctx, kind] { return new InventoryEntryForm(ctx, *kind); });
}

}  // namespace orva::stock
