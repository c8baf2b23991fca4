#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "documentforms/NoteTransport.h"
#include "documents/DocumentTables.h"
#include "documents/FieldValues.h"
#include "documents/LineWriter.h"
#include "documents/VatBreakdown.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// What the two immediate-invoice dialogs (`bol02`, `bol02d`) hand their
// run: the invoice's key as typed, its type, the transport data and the
// charges. The document invoiced is handed beside it, by its own key: the
// year typed numbers the invoice and never chooses the document.
struct InvoiceRunRequest {
  int company = 0;
  int year = 0;              // the year box: the invoice's year (its counter, its number)
  QString documentType;      // `docsel`
  QString series;            // its numbering series (`numsel`)
  QString stockSwitch;       // its `maga`
  int32_t typedNumber = 0;   // `numbow`
  NoteTransport transport;
  Currency stampDuty;        // `impbollo`: the customer's stamp duty
  QString stampDutyCode;     // `ivabolli`
  QString expensesCode;      // `ivatrasp`
  Currency expensesVat;      // `imsspese`
};

enum class InvoiceRunOutcome {
  Made,
  NoDocument,          // no order or sale, or one without lines: no invoice, nothing marked
  UnknownItem,         // a line names an item not on file: nothing written
  NumberNotValid,      // a typed number of 0 or less
  NumberAboveCounter,  // a typed number past the next one
  NoCounter,           // the series has no counter for the year typed
  NumberUsed,          // a number the run would take belongs to an invoice
  BadTransport,        // a date or a number of the transport data is not one
  DateOutsideYear,     // the document date is of another year than the invoice's
  AlreadyInvoiced,     // the order or sale has its invoice already: a second is not made
  OrderHasNote,        // the order went out with a delivery note, which is invoiced instead
  // A line's amount, an invoice's totals or a stock counter the lines move
  // would pass what an amount holds: nothing was written.
  OutOfRange,
  Failed,              // the store refused: nothing was written
};

struct InvoiceRunResult {
  InvoiceRunOutcome outcome = InvoiceRunOutcome::Failed;
  int32_t mainNumber = 0;        // 0 when no main invoice was made
  int32_t perishableNumber = 0;  // 0 when no perishable invoice was made
  int32_t firstNumber = 0;       // the print range
  int32_t lastNumber = 0;
  QString item;                  // the unknown item
};

QString invoiceRunMessage(const InvoiceRunResult& result);

// The numbers a run of `count` invoices takes: a typed number below the
// series' counter fills a gap (the next invoices follow it), the counter's
// next number continues the series; a number of 0 or less, one past the
// next, or a series without counter is refused; so is a number in use,
// and a document date ("Data Doc.") of another year than the year the
// series numbers: an invoice is dated in the year it is numbered in.
// Asked inside the transaction that writes the invoices, so a number
// another user takes meanwhile is refused rather than written over.
struct InvoiceRunNumbers {
  InvoiceRunOutcome refusal = InvoiceRunOutcome::Made;  // Made: the numbers are free
  int32_t first = 0;
};
InvoiceRunNumbers invoiceRunNumbers(db::Database& data, const InvoiceRunRequest& request, int count);

// The header fields of an invoice from its transport data and charges:
// the dates (`dataor`, `datafa`, `annofa`, `dataus`, `oraus`), the
// transport texts, weight, parcels and notes, the expenses with their VAT
// when there are any, the stamp duty, `tipodoc` and `fl1ts` "F". None when
// a date or a number is not one.
std::optional<documents::FieldValues> invoiceHeaderFields(const InvoiceRunRequest& request);

// The VAT summary and totals of invoice `key` from its stored lines, with
// the header's stamp duty and expenses; none when the header is missing.
std::optional<documents::VatSummary> invoiceRunSummary(db::Database& data, const documents::DocumentKey& key,
                                                       const documents::VatSummaryRule& rule,
                                                       const InvoiceRunRequest& request);
// The same summary written into the invoice's header by the kind's rule:
// OutOfRange, with nothing written, when it or the lines' sums (quantity x
// price, their amounts: documents::documentAmountsInRange) would pass what
// an amount holds.
documents::TotalsWrite writeInvoiceRunTotals(db::Database& data, const documents::DocumentKey& key,
                                             const documents::DocumentVariants& kind,
                                             const InvoiceRunRequest& request);

// What a line's write, or the totals' write, comes to for the run: Made
// when it was written, else OutOfRange or Failed.
InvoiceRunOutcome invoiceRunOutcomeOf(const documents::StockWrite& written);
InvoiceRunOutcome invoiceRunOutcomeOf(documents::TotalsWrite totals);

// The item of every line of the given lines query that names one and is
// not on file; empty when all are.
QString firstUnknownItem(db::Database& data, db::Recordset lines);

}  // namespace orva::sales
