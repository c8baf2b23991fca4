/*
 * Builds each database's schema on first use by passing one empty schema through the owners'
 * declare functions. Both are function-local statics, so the returned references stay valid until
 * the program ends.
 */
#include "data/Schemas.h"

namespace orva::data {

const db::Schema& dataSchema() {
  static const db::Schema schema = [] {
    // A table gets into the schema only through a call in this list, so a new declare function
    // needs its line here besides its declaration in the header.
    db::Schema s;
    app::declareCompanyTables(s);
    app::declareOperatorTables(s);
    app::declareNumberingTables(s);
    app::declareCalendarTables(s);
    master::declareMasterTables(s);
    master::declareCustomerTables(s);
    master::declareSiteTables(s);
    master::declareAgentTables(s);
    master::declarePaymentTables(s);
    items::declareItemTables(s);
    items::declarePriceListTables(s);
    sales::declareSalesTables(s);
    sales::declareLastPriceTables(s);
    master::declareCodeTables(s);
    master::declareCarrierTables(s);
    master::declareSupplierTables(s);
    master::declareSupplierAgentTables(s);
    items::declareSupplierListTables(s);
    items::declareLogisticTables(s);
    sales::declareOrderLineTables(s);
    sales::declareDeliveryNoteTables(s);
    sales::declareDueDateTables(s);
    sales::declareInvoiceTables(s);
    sales::declareWorkTables(s);
    sales::declareRouteTables(s);
    sales::declareCounterSaleTables(s);
    sales::declareDeliverySheetTables(s);
    purchase::declareSupplierOrderTables(s);
    purchase::declareSupplierOrderLineTables(s);
    purchase::declareCounterInvoiceTables(s);
    purchase::declareReturnLineTables(s);
    stock::declareInventoryTables(s);
    stats::declareStatsTables(s);
    exchange::declareExchangeTables(s);
    exchange::declareArchiveMaintenanceTables(s);
    return s;
  }();
  return schema;
}

// Kept as a separate object from the data schema: the header lists a table `anni` for both
// databases, and each belongs with its own.
const db::Schema& clientSchema() {
  static const db::Schema schema = [] {
    db::Schema s;
    app::declareClientTables(s);
    return s;
  }();
  return schema;
}

}  // namespace orva::data
