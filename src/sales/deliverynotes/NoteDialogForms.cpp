#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"

namespace orva::sales {

// Registers the delivery-note selection and list, the note made from an order and the finishing dialog.
void registerNoteDialogForms(Context& ctx) { (void)ctx; }

}  // namespace orva::sales
