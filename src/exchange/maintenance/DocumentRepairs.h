#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

#include "exchange/maintenance/MaintenanceRun.h"

namespace orva::db {
class Database;
}

namespace orva::exchange {

// Which delivery-note lines get which item code: the notes of one customer
// and year, of every company and series; in their lines, every item code
// beginning with `prefix` (letter case as typed) becomes `replacement`.
struct NoteCodeRepair {
  int32_t customer = 0;
  int year = 0;
  QString prefix;
  QString replacement;
};
// Refused (nothing changed) when a value is missing or the replacement is
// no item of the archive. One transaction.
MaintenanceRun repairNoteItemCodes(db::Database& data, const NoteCodeRepair& repair, const RunStepReport& progress = {});

// Every counter-invoice line of `company` takes its header's date and
// supplier name, and the cost mark (`commesso` 1) when the supplier's
// receipts update costs; a line without a header stays as it was, and a
// mark is never taken away. One transaction.
MaintenanceRun repairCounterInvoiceLines(db::Database& data, int company, const RunStepReport& progress = {});

// Every invoice and credit note takes its customer's agent and
// invoice-to customer (0 and 0 when the customer is gone). One transaction.
MaintenanceRun repairInvoiceAgents(db::Database& data, const RunStepReport& progress = {});

// Every customer-order item line becomes "AR" with its total by the
// order's own rule (quantity x price less the line's discount); text lines
// "NO" stay as they are. Refused, naming the line, when a total leaves the
// range of amounts. One transaction.
MaintenanceRun repairOrderLines(db::Database& data, const RunStepReport& progress = {});

// Unlocks ("F") the invoices and credit notes of `company` and `year` dated
// up to `limit`. One transaction.
MaintenanceRun unlockInvoices(db::Database& data, int company, int year, const QDate& limit,
                              const RunStepReport& progress = {});

// Marks paid the customer due dates that the company's first-note rows
// settle: a row naming a paid document (`annopa`, `numpa`) pays the first
// instalment of that document when the amounts agree, on the row's
// registration date. One transaction.
MaintenanceRun markPaidDueDates(db::Database& data, int company, const RunStepReport& progress = {});

}  // namespace orva::exchange
