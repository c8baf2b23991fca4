#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"
#include "sales/sheets/ColumnTableForms.h"
#include "sales/sheets/SheetBatchForms.h"
#include "sales/sheets/bol02c.h"
#include "sales/sheets/ddc01.h"
#include "sales/sheets/ddc02.h"
#include "sales/sheets/ddc02a.h"
#include "sales/sheets/ddc03.h"

namespace orva::sales {

// Registers the sheets' selection, list and the entries of both variants,
// the invoice made from a sheet, the two column tables and the batch of a
// route's sheets.
void registerDeliverySheetForms(Context& ctx) {
  registerForm<ddc03>(ctx, "ddc03");
  registerForm<ddc01>(ctx, "ddc01");
  registerForm<ddc02>(ctx, "ddc02");
  registerForm<ddc02a>(ctx, "ddc02a");
  registerForm<bol02c>(ctx, "bol02c");
  registerForm<bol02e>(ctx, "bol02e");
  registerForm<ddc04>(ctx, "ddc04");
  registerForm<ddc04a>(ctx, "ddc04a");
  registerForm<creaddc>(ctx, "creaddc");
  ctx.forms().registerForm(QStringLiteral("creaddc2"), [&ctx] {
    return new creaddc2(ctx, fourColumnSheetPrint(print::SheetContent::Filled));
  });
  // The reprint gives the sheets again as blank forms.
  ctx.forms().registerForm(QStringLiteral("creaddc3"), [&ctx] {
    return new creaddc3(ctx, fourColumnSheetPrint(print::SheetContent::Blank));
  });
}

}  // namespace orva::sales
