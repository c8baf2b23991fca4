#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"
#include "stock/InventoryControlListForm.h"
#include "stock/InventoryControlSelectionForm.h"
#include "stock/QuantityResetForm.h"
#include "stock/RecountForm.h"
#include "stock/StockCheckGridForm.h"
#include "stock/StockCheckSelectionForm.h"
#include "stock/StockControlListForm.h"
#include "stock/StockControlSelectionForm.h"

namespace orva::stock {

// Registers the stock lists and their selections (both variants of each),
// the inventory control of the handheld count, the items to count with
// their grid, the reset and the recount of stock quantities.
void registerStockCheckForms(Context& ctx) {
  registerForm<art19>(ctx, "art19");
  registerForm<sta06>(ctx, "sta06");
  registerForm<lis02b>(ctx, "lis02b");
  registerForm<art09b>(ctx, "art09b");
  registerForm<art17>(ctx, "art17");
  registerForm<art18>(ctx, "art18");
  ctx.forms().registerForm(QStringLiteral("lis02"), [&ctx] { return new lis02(ctx, StockList::Stock); });
  ctx.forms().registerForm(QStringLiteral("lis02a"), [&ctx] { return new lis02(ctx, StockList::BelowMinimum); });
  ctx.forms().registerForm(QStringLiteral("art09"), [&ctx] { return new art09(ctx, StockList::Stock); });
  ctx.forms().registerForm(QStringLiteral("art09a"), [&ctx] { return new art09(ctx, StockList::BelowMinimum); });
}

}  // namespace orva::stock
