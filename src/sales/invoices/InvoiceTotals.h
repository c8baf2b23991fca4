#pragma once

#include <QString>

#include "documents/DocumentTables.h"
#include "documents/VatBreakdown.h"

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
  bool stored = false;            // written into the header (not when locked or missing)
  // What the header holds after the pass: the invoice's own figures, also
  // when it is locked and this pass was not stored.
  Currency taxable, tax, total;
};

// Recomputes the invoice's VAT summary from its stored lines (`caltot`),
// with the stamp duty shown and the expenses stored on the header, and
// writes it into the header unless the invoice is locked for accounting.
// In the caller's transaction when there is one.
InvoiceTotals recomputeInvoiceTotals(db::Database& data, const documents::DocumentKey& key, const StampDuty& stamp);

}  // namespace orva::sales
