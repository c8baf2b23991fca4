#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"
#include "sales/creditnotes/fat04.h"
#include "sales/invoices/bol02a.h"
#include "sales/invoices/fat02.h"
#include "sales/invoices/fat03.h"

namespace orva::sales {

// Registers the invoice selection and entry, the credit notes and the
// invoice finishing dialog.
void registerInvoiceForms(Context& ctx) {
  registerForm<fat03>(ctx, "fat03");
  registerForm<fat02>(ctx, "fat02");
  registerForm<fat04>(ctx, "fat04");
  registerForm<bol02a>(ctx, "bol02a");
}

}  // namespace orva::sales
