#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"

namespace orva::master {

void registerSupplierForms(Context&) {}

}  // namespace orva::master
