#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"

namespace orva::app {

void registerCompanyForms(Context&) {}

}  // namespace orva::app
