#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"
#include "sales/deferred/bol03.h"
#include "sales/deferred/bol07.h"

namespace orva::sales {

// Registers the deferred-invoicing form and its check list.
void registerDeferredInvoicingForms(Context& ctx) {
  registerForm<bol03>(ctx, "bol03");
  registerForm<bol07>(ctx, "bol07");
}

}  // namespace orva::sales
