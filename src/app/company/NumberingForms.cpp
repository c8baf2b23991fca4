#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"

namespace orva::app {

void registerNumberingForms(Context&) {}

}  // namespace orva::app
