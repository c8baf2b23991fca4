#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"
#include "sales/sheets/ColumnTableForms.h"
#include "sales/sheets/bol02c.h"
#include "sales/sheets/ddc01.h"
#include "sales/sheets/ddc02.h"
#include "sales/sheets/ddc02a.h"
#include "sales/sheets/ddc03.h"

namespace orva::sales {

// Registers the sheets' selection, list and the entries of both variants, the invoice made from a
// sheet and the two column tables.
void registerDeliverySheetForms(Context& ctx) {
  registerForm<ddc03>(ctx, "ddc03");
  registerForm<ddc01>(ctx, "ddc01");
  registerForm<ddc02>(ctx, "ddc02");
  registerForm<ddc02a>(ctx, "ddc02a");
  registerForm<bol02c>(ctx, "bol02c");
  registerForm<bol02e>(ctx, "bol02e");
  registerForm<ddc04>(ctx, "ddc04");
  registerForm<ddc04a>(ctx, "ddc04a");
}

}  // namespace orva::sales
