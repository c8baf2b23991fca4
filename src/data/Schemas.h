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
}  // namespace orva::app
namespace orva::master {
void declareMasterTables(db::Schema& s);    // aliquote
void declareCustomerTables(db::Schema& s);  // clienti, pconti, and what the customer card lists
void declareSiteTables(db::Schema& s);      // sedi
void declareAgentTables(db::Schema& s);     // agenti
void declarePaymentTables(db::Schema& s);   // tabsca
}
namespace orva::items {
void declareItemTables(db::Schema& s);      // articoli, codean
void declarePriceListTables(db::Schema& s); // listini
}
namespace orva::sales {
void declareSalesTables(db::Schema& s);     // parametri
}
