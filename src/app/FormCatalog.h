#pragma once

namespace orva {

class Context;

// Registers every form built so far with the context's form registry. A form
// not registered here is not part of this build, and the main-menu entries
// that would open it stay disabled.
void registerForms(Context& ctx);

// Each subsystem registers its own forms.
namespace app {
void registerStartupForms(Context& ctx);     // log-in, main menu, archive selection, printer choice
void registerCompanyForms(Context& ctx);     // companies, operators
void registerNumberingForms(Context& ctx);   // numbering counters and series, document types
}  // namespace app
namespace master {
void registerCustomerForms(Context& ctx);    // customers and their look-up
void registerSiteForms(Context& ctx);        // delivery sites and their look-up
void registerAgentForms(Context& ctx);  // agents, their look-up, commissions, the customer list
void registerCodeTableForms(Context& ctx);  // payment terms and modes, banks, categories, models, VAT, chart of accounts
void registerSupplierForms(Context& ctx);  // carriers and suppliers
void registerSupplierAgentForms(Context& ctx);  // supplier agents, commissions, supplier price lists
}  // namespace master
namespace items {
void registerItemForms(Context& ctx);  // item card and item list
void registerBarcodeForms(Context& ctx);  // barcodes, EAN split, logistic items
}  // namespace items
namespace sales {
void registerNoteEntryForms(Context& ctx);   // delivery-note entry
void registerNoteDialogForms(Context& ctx);  // delivery-note selection and list, note from an order, finishing dialog
void registerInvoiceForms(Context& ctx);     // invoice selection and entry, credit notes, invoice finishing dialog,
                                             // invoices of an order (bol02) and of a counter sale (bol02d)
void registerDocumentListForms(Context& ctx);  // invoice list, searches, checks, result lists, invoice unlocking
void registerOrderForms(Context& ctx);       // customer orders: selection, list, entry, range deletion, print
void registerDeferredInvoicingForms(Context& ctx);  // deferred invoicing and its check list
void registerRouteForms(Context& ctx);       // delivery routes, truck load, route moves
void registerCounterSaleForms(Context& ctx);  // counter sales: selections, lists, entry, line change, daily closing
void registerDeliverySheetForms(Context& ctx);  // monthly delivery sheets: selection, list, entry, invoice, column tables
}  // namespace sales
namespace purchase {
void registerSupplierOrderForms(Context& ctx);  // supplier orders: the entry and its line editor
void registerSupplierListForms(Context& ctx);  // supplier orders' and delivery notes' selections, supplier
                                               // documents' lists
void registerCounterInvoiceForms(Context& ctx);  // counter-invoices: the entry, its import, confirmation and line editor
void registerReturnForms(Context& ctx);  // returns to suppliers: the entry, the list and the delivery-note dialog
}  // namespace purchase
namespace stock {
void registerInventoryForms(Context& ctx);  // inventories: front form, list, entry, confirmation, group chooser
void registerStockCheckForms(Context& ctx);  // stock lists and selections, inventory control, items to count,
                                             // quantity reset and recount
}  // namespace stock
namespace stats {
void registerVanStockForms(Context& ctx);  // the van stock: its run and its detail with the print
void registerAgentStatsForms(Context& ctx);  // the agent statistics: the run, one agent's detail, the general totals
void registerTurnoverForms(Context& ctx);  // the turnover by item and by customer and their list with the print
void registerMonthlyTurnoverForm(Context& ctx);  // the turnover month by month
void registerSupplierStatsForms(Context& ctx);  // supplier statistics, their viewer and the purchases by item
void registerAbcListForms(Context& ctx);  // the ABC purchase list: its run and its viewer
void registerAgentTurnoverForms(Context& ctx);  // the agents' turnover with commissions, sales and supplier agents
}  // namespace stats
namespace exchange {
void registerExchangeForms(Context& ctx);  // the accounting exports
void registerArchiveExchangeForms(Context& ctx);  // text-file exports and imports, archive deletion and copy
}  // namespace exchange
namespace print {
void registerPrintForms(Context& ctx);  // delivery-note, invoice, order and inventory print forms
void registerListingForms(Context& ctx);  // master-data listings
}  // namespace print

}  // namespace orva
