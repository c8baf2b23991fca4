#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>

#include "documents/ListConditions.h"
#include "platform/types/Currency.h"
#include "platform/RunStepReport.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The sales document search: the company's delivery notes and invoices
// (credit notes among them) by number, date, customer, type and item range.
// There is no year bound: number bounds without dates match every year.
struct SalesSearchFilter {
  int company = 0;
  int clerk = 0;                         // tags the rows written (`codcom`)
  QDate from, to;                        // null: no bound
  int32_t customer = 0;                  // 0: none
  QString customerName;                  // only without a customer code; blank: none
  QString type;                          // blank: every type
  int32_t numberFrom = 0, numberTo = 0;  // 0: no bound
  QString itemFrom, itemTo;              // an item range makes it a search of lines; blank ends: open

  bool searchesLines() const { return !itemFrom.trimmed().isEmpty(); }
};

struct RunOutcome {
  bool ok = false;
  int rows = 0;  // rows written
};

// Removes the clerk's earlier rows of `stati01` and writes, in one
// transaction, one row per matching document (no item range) or per
// matching item line (an item range): the delivery notes first, then the
// invoices. A failure leaves the table as it was.
RunOutcome runSalesSearch(db::Database& data, const SalesSearchFilter& filter, const RunStepReport& progress = {});

// The document checks: the company's delivery notes and invoices of a
// number range, a date range and optionally a type, a customer and a carrier
// (the document's `codtra`).
struct DocumentCheckFilter {
  int company = 0;
  QDate from, to;
  QString type;
  int32_t numberFrom = 0, numberTo = 0;
  int32_t customer = 0;
  QString customerName;   // only without a customer code
  int32_t carrier = 0;    // 0: every carrier
};

// Empties `stati02` and writes one row per selected document in one
// transaction: year, number, date, company, customer, site, type, series and
// price list; an invoice's taxable amount, VAT and total, 0 for a delivery
// note (a note carries no totals of its own).
RunOutcome runDocumentCheck(db::Database& data, const DocumentCheckFilter& filter, const RunStepReport& progress = {});

// The rows of `stati02` as the check lists show them, by number: Data,
// Numero, Cliente, Sede, Imponibile, Iva, Totale, Tipo, anno, codlis,
// codtipdoc.
QString checkListSql();

// The sums of the amounts the check list shows.
using CheckTotals = documents::ListAmounts;
CheckTotals checkListTotals(db::Database& data);

// The invoice unlocking: sets `fl1ts` to "F" on every invoice of the
// company, year, series and type, within the optional bounds (the customer
// matched on `cliente`; a name only without a code). One transaction; the
// number of invoices changed, -1 when the run failed and changed nothing.
struct InvoiceListFilter;
int unlockInvoices(db::Database& data, const InvoiceListFilter& filter, const RunStepReport& progress = {});

}  // namespace orva::sales
