#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>

#include "platform/RunStepReport.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// The purchase search: the lines of the supplier orders and delivery notes
// (`ordini` under `testao`) and of the counter-invoices (`ordinif` under
// `testaof`) of one year, by the supplier's document dates and numbers,
// the document type, the supplier and an item range.
struct PurchaseSearchFilter {
  int company = 0;
  int clerk = 0;                         // tags the rows written (`codcom`)
  int year = 0;                          // the documents' year
  QDate from, to;                        // null: no bound; the supplier's note date, then its invoice date
  int32_t numberFrom = 0, numberTo = 0;  // the supplier's note, then its invoice number; 0: no bound
  int32_t supplier = 0;                  // 0: every supplier
  QString type;                          // blank: every type
  QString itemFrom, itemTo;              // blank: no bound
};

enum class PurchaseSearchOutcome { Done, Stopped, Failed };

struct PurchaseSearchResult {
  PurchaseSearchOutcome outcome = PurchaseSearchOutcome::Failed;
  int rows = 0;  // rows written
};

// Replaces the clerk's rows of `stati01` with one row per line of a
// non-zero amount whose document passes the filter: the orders' and notes'
// lines first, then the counter-invoices'. One INSERT ... SELECT a pass,
// every value bound, all in one transaction: a stop or a failure leaves the
// clerk's earlier rows as they were.
PurchaseSearchResult runPurchaseSearch(db::Database& data, const PurchaseSearchFilter& filter,
                                       const RunStepReport& progress = {});

}  // namespace orva::purchase
