#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"

namespace orva::master {

void registerSupplierAgentForms(Context&) {}

}  // namespace orva::master
