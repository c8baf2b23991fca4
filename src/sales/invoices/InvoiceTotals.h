#pragma once

#include <QString>

#include "documents/DocumentTables.h"
#include "documents/VatBreakdown.h"
#include "sales/invoices/InvoiceHeaderSave.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The stamp duty the form shows and the company's VAT code for it.
struct StampDuty {
  Currency amount;   // `bolliw`
  QString vatCode;   // `ivabolli`
};

struct InvoiceTotals {
  documents::VatSummary summary;  // recomputed from the stored lines
  bool headerFound = false;
  bool locked = false;            // locked for accounting: never stored
  bool stored = false;            // written into the header (not when locked or missing)
  // The VAT summary the header holds after the pass (its slots, stamp duty
  // and totals): the invoice's own figures, what it was issued with, also
  // when this pass was not stored.
  documents::VatSummary held;
};

// The invoice's figures as a form shows them when it opens or browses the
// invoice: its summary recomputed from the stored lines with the stamp duty
// shown and the expenses stored on the header, beside the figures the
// header holds. Writes nothing: an issued invoice keeps its totals until
// its lines or its own fields change.
InvoiceTotals invoiceTotals(db::Database& data, const documents::DocumentKey& key, const StampDuty& stamp);

// The same, then written into the header unless the invoice is locked for
// accounting (`caltot` after a change of the invoice's lines or fields).
// In the caller's transaction when there is one.
InvoiceTotals storeInvoiceTotals(db::Database& data, const documents::DocumentKey& key, const StampDuty& stamp);

// The header write the form runs by itself (`creot` on the date, the
// customer or the site, not before a line), in one transaction with the
// totals when it changes them: a new header, or a stamp duty other than the
// one stored. A header saved again as it was leaves the totals alone.
InvoiceHeaderOutcome saveInvoiceHeaderAndTotals(db::Database& data, const InvoiceHeaderRequest& request,
                                                const StampDuty& stamp);

}  // namespace orva::sales
