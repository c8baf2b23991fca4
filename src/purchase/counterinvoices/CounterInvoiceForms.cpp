#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"
#include "purchase/counterinvoices/Ord01c.h"
#include "purchase/counterinvoices/ord04b.h"
#include "purchase/counterinvoices/ord05a.h"
#include "purchase/counterinvoices/ord11.h"

namespace orva::purchase {

// Registers the counter-invoices: the entry, the delivery-note import, the
// confirmation and the line editor.
void registerCounterInvoiceForms(Context& ctx) {
  registerForm<ord11>(ctx, "ord11");
  registerForm<ord05a>(ctx, "ord05a");
  registerForm<ord04b>(ctx, "ord04b");
  registerForm<Ord01c>(ctx, "Ord01c");
}

}  // namespace orva::purchase
