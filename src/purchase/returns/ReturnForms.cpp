#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"
#include "purchase/returns/bol02b.h"
#include "purchase/returns/fat06.h"
#include "purchase/returns/fat07.h"

namespace orva::purchase {

// Registers the returns to suppliers: the entry, the list and the transport
// dialog of the return's delivery note.
void registerReturnForms(Context& ctx) {
  registerForm<fat07>(ctx, "fat07");
  registerForm<fat06>(ctx, "fat06");
  registerForm<bol02b>(ctx, "bol02b");
}

}  // namespace orva::purchase
