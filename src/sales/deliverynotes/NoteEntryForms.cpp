#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"

namespace orva::sales {

// Registers the delivery-note entry.
void registerNoteEntryForms(Context& ctx) { (void)ctx; }

}  // namespace orva::sales
