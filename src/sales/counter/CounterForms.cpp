#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"
#include "sales/counter/CounterListForms.h"
#include "sales/counter/CounterSelectionForm.h"
#include "sales/counter/ven07.h"
#include "sales/counter/ven07e.h"
#include "sales/counter/ven10.h"

namespace orva::sales {

// Registers the counter sales: the selections, the lists, the sale and its
// line change, the daily closing.
void registerCounterSaleForms(Context& ctx) {
  registerForm<ven08>(ctx, "ven08");
  registerForm<ven03>(ctx, "ven03");
  registerForm<ven01>(ctx, "ven01");
  registerForm<ven01a>(ctx, "ven01a");
  registerForm<ven07>(ctx, "ven07");
  registerForm<ven07e>(ctx, "ven07e");
  registerForm<ven10>(ctx, "ven10");
}

}  // namespace orva::sales
