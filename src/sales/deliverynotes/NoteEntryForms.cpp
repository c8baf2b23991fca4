#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"
#include "sales/deliverynotes/bol04.h"

namespace orva::sales {

// Registers the delivery-note entry.
void registerNoteEntryForms(Context& ctx) { registerForm<bol04>(ctx, "bol04"); }

}  // namespace orva::sales
