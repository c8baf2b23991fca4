#pragma once

#include "platform/db/Schema.h"

namespace orva::data {

// The tables of the data database, gathered from the subsystem that owns
// each one.
const db::Schema& dataSchema();
// The tables of the log-in database client.mdb.
const db::Schema& clientSchema();

}  // namespace orva::data

// Each owner declares its tables here, once.
namespace orva::app {
void declareCompanyTables(db::Schema& s);   // utenti, tipodoc
void declareOperatorTables(db::Schema& s);  // commessi
void declareNumberingTables(db::Schema& s); // numeri, numtipo
void declareClientTables(db::Schema& s);    // client.mdb: operatori, società, anni, inizio, stampanti
void declareCalendarTables(db::Schema& s);  // calendario, mesi, anni
}  // namespace orva::app
namespace orva::master {
void declareMasterTables(db::Schema& s);    // aliquote
void declareCustomerTables(db::Schema& s);  // clienti, pconti, and what the customer card lists
void declareSiteTables(db::Schema& s);      // sedi
void declareAgentTables(db::Schema& s);     // agenti, provvigioni, provviart
void declarePaymentTables(db::Schema& s);   // tabsca
void declareCodeTables(db::Schema& s);  // pagamenti, banche, categorie, colori, unitam
void declareCarrierTables(db::Schema& s);  // trasportatori
void declareSupplierTables(db::Schema& s);  // fornitori
void declareSupplierAgentTables(db::Schema& s);  // agentif, provvigionif, provviartf, fistini
}
namespace orva::items {
void declareItemTables(db::Schema& s);      // articoli, codean
void declarePriceListTables(db::Schema& s); // listini
void declareSupplierListTables(db::Schema& s);  // listi02
void declareLogisticTables(db::Schema& s);  // ean128, prefean, ordean
}
namespace orva::sales {
void declareSalesTables(db::Schema& s);     // parametri, ctrbolle
void declareLastPriceTables(db::Schema& s); // ultprezzo
void declareOrderLineTables(db::Schema& s);  // testa, movimenti
void declareDeliveryNoteTables(db::Schema& s);  // bolte, bolmo, causave, porto, aspetto, acura
void declareDueDateTables(db::Schema& s);  // scadenze, pnota
void declareInvoiceTables(db::Schema& s);  // fatte, fatmo
void declareWorkTables(db::Schema& s);  // stati01, stati02
void declareRouteTables(db::Schema& s);  // sgiro, carico
void declareCounterSaleTables(db::Schema& s);  // ventet, venmot, vente, venmo, abbuoni
void declareDeliverySheetTables(db::Schema& s);  // ddctes, ddcmov, ddctab, ddctabcli, lotti
}
namespace orva::exchange {
void declareExchangeTables(db::Schema& s);  // ctrcli, trxsost
void declareArchiveMaintenanceTables(db::Schema& s);  // codeana
}
namespace orva::purchase {
void declareSupplierOrderTables(db::Schema& s);  // testao
void declareSupplierOrderLineTables(db::Schema& s);  // ordini, ordinif
void declareCounterInvoiceTables(db::Schema& s);  // testaof
void declareReturnLineTables(db::Schema& s);  // reste, resmo
}
namespace orva::stock {
void declareInventoryTables(db::Schema& s);  // invte, invmo, riserve
}
namespace orva::stats {
void declareStatsTables(db::Schema& s);  // stati03, stati03a, stafo01, stafo02
}
