#include "app/FormCatalog.h"

namespace orva {

void registerForms(Context& ctx) {
  app::registerStartupForms(ctx);
  app::registerCompanyForms(ctx);
  app::registerNumberingForms(ctx);
  master::registerCustomerForms(ctx);
  master::registerSiteForms(ctx);
}

}  // namespace orva
