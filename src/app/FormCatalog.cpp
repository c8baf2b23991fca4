/*
 * Fills the context's form registry by handing the same context to the registration function of
 * each subsystem in turn.
 */
#include "app/FormCatalog.h"

namespace orva {

// Nothing is opened here. The main menu asks the registry by form name, so a group whose call is
// dropped shows up as disabled entries, not as an error. A new group needs its declaration in the
// header and its call here. The registry belongs to the context, so each fresh context needs its
// own call.
void registerForms(Context& ctx) {
  app::registerStartupForms(ctx);
  app::registerCompanyForms(ctx);
  app::registerNumberingForms(ctx);
  master::registerCustomerForms(ctx);
  master::registerSiteForms(ctx);
  master::registerAgentForms(ctx);
  master::registerCodeTableForms(ctx);
  master::registerSupplierForms(ctx);
  master::registerSupplierAgentForms(ctx);
  items::registerItemForms(ctx);
  items::registerBarcodeForms(ctx);
  sales::registerNoteEntryForms(ctx);
  sales::registerNoteDialogForms(ctx);
  sales::registerInvoiceForms(ctx);
  sales::registerDocumentListForms(ctx);
  sales::registerOrderForms(ctx);
  print::registerPrintForms(ctx);
  sales::registerDeferredInvoicingForms(ctx);
  sales::registerRouteForms(ctx);
  sales::registerCounterSaleForms(ctx);
  sales::registerDeliverySheetForms(ctx);
  purchase::registerSupplierOrderForms(ctx);
  stock::registerInventoryForms(ctx);
  stock::registerStockCheckForms(ctx);
  stats::registerVanStockForms(ctx);
  stats::registerAgentStatsForms(ctx);
  stats::registerTurnoverForms(ctx);
  stats::registerMonthlyTurnoverForm(ctx);
  stats::registerSupplierStatsForms(ctx);
  stats::registerAbcListForms(ctx);
  stats::registerAgentTurnoverForms(ctx);
  purchase::registerSupplierListForms(ctx);
  exchange::registerExchangeForms(ctx);
  purchase::registerCounterInvoiceForms(ctx);
  purchase::registerReturnForms(ctx);
  exchange::registerArchiveExchangeForms(ctx);
  print::registerListingForms(ctx);
}

}  // namespace orva
