#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <cstdint>

#include "documents/DocumentTables.h"
#include "documents/EmptyDocument.h"
#include "documents/LineStock.h"
#include "documents/VatBreakdown.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::master {
struct SupplierRecord;
}

namespace orva::purchase {

// The agent a counter-invoice of `supplier` carries (`testaof.agente`):
// the supplier's own (`agefor`), so that the supplier agents' turnover
// counts it; Null for a supplier without one.
QVariant counterInvoiceAgent(const master::SupplierRecord& supplier);

// A counter-invoice as its header stands: whether it is there, handed to
// accounting ("T"), confirmed (it holds the supplier's invoice), the stock
// switch of its type and how its supplier's receipts are valued.
struct CounterInvoiceState {
  bool exists = false;
  bool locked = false;
  bool confirmed = false;
  int32_t supplier = 0;
  QString stockSwitch;  // the type's `maga`
  documents::ReceiptTerms receipt;
};
CounterInvoiceState readCounterInvoiceState(db::Database& data, const documents::DocumentKey& key,
                                            const QDate& today);

// The header save of the entry form (`creot`): the supplier of the
// counter-invoice the form shows under `key` (company, year, number and the
// type's series).
struct CounterInvoiceHeaderRequest {
  documents::DocumentKey key;
  int32_t heldNumber = 0;  // the number the form holds a header under; 0 for a new counter-invoice
  int32_t supplier = 0;
  QString supplierName;  // the name box; its first 45 characters are stored
  QString type;          // `docsel`
  QDate today;           // `dataor` of a new header
};

enum class CounterInvoiceHeaderOutcome {
  Created,
  Rewritten,
  NoSupplier,
  UnknownSupplier,  // a code that names no supplier
  ZeroNumber,
  ZeroYear,
  NumberUsed,       // a new counter-invoice's number another has taken (another user saved first)
  DocumentGone,     // the counter-invoice the form holds was deleted by another user: not made again
  Failed,
};

// One transaction: a new header is created under the form's number,
// dated today, and the series' counter raised to it (never lowered); the
// header the form holds (whatever its type) takes the supplier and type
// again with an empty reference and contract date. Nothing without a
// supplier on file, nothing for a new counter-invoice whose number
// another counter-invoice of the company and year has, and nothing for the
// one the form holds when another user deleted it.
CounterInvoiceHeaderOutcome saveCounterInvoiceHeader(db::Database& data, const CounterInvoiceHeaderRequest& request);

enum class BlockChange { Blocked, Unblocked, NoHeader, Failed };
// "Blocca/Sblocca" in one transaction: a counter-invoice not handed to
// accounting is ("T"); one handed over goes back to the state it had before:
// confirmed ("E") when it holds the supplier's invoice, else no state.
BlockChange toggleCounterInvoiceBlock(db::Database& data, const documents::DocumentKey& key);

// The totals of the entry form, from the stored item lines (text lines
// count nothing): the ordered set prices each line's final cost at its
// ordered quantity, the delivered set at its received quantity; the VAT
// of each set by the supplier order's rule (the code's own value, none
// from 50, a line without a code untaxed).
struct CounterInvoiceEntryTotals {
  int lines = 0;  // every line, text lines too
  Currency ordered, received;  // the quantities
  documents::VatSummary orderedVat, receivedVat;
};
CounterInvoiceEntryTotals counterInvoiceEntryTotals(db::Database& data, const documents::DocumentKey& key);

enum class CounterInvoiceDeletion { Deleted, NoHeader, Failed };
// "Cancella Fattura" in one transaction: the goods the counter-invoice's
// item lines brought in go out again at their cost when its type moves
// stock (lines imported from a supplier's delivery note brought none: the
// note did); every supplier document a reference line names is reopened
// (an order "O" back to open, a note taken into a counter-invoice "F" back
// to recorded "B", both not invoiced, without invoice year, number or
// date); lines and header deleted; the series' counter lowered when it
// stands at the number. A missing header deletes nothing.
// A new counter-invoice its entry leaves without a line goes with its
// number (documents::dropEmptyDocument); one confirmed or handed to
// accounting meanwhile stays.
documents::EmptyDocumentRule emptyCounterInvoiceRule();

CounterInvoiceDeletion deleteCounterInvoice(db::Database& data, const documents::DocumentKey& key,
                                            const QDate& today);

}  // namespace orva::purchase
