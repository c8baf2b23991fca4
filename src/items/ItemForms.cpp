#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"

namespace orva::items {

void registerItemForms(Context&) {}

}  // namespace orva::items
