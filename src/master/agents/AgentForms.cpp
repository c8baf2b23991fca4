#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"

namespace orva::master {

void registerAgentForms(Context&) {}

}  // namespace orva::master
