#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"
#include "sales/deliverynotes/bol01.h"
#include "sales/deliverynotes/bol01a.h"
#include "sales/deliverynotes/bol05.h"
#include "sales/deliverynotes/bol10.h"

namespace orva::sales {

// Registers the delivery-note selection and list, the note made from an order and the finishing dialog.
void registerNoteDialogForms(Context& ctx) {
  registerForm<bol05>(ctx, "bol05");
  registerForm<bol10>(ctx, "bol10");
  registerForm<bol01>(ctx, "bol01");
  registerForm<bol01a>(ctx, "bol01a");
}

}  // namespace orva::sales
