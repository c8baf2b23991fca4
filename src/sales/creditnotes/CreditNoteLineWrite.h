#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

#include "documents/DocumentTables.h"
#include "documents/LineWrite.h"
#include "documents/TypedAmounts.h"
#include "documents/VatBreakdown.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The header of a credit note as the form shows it; written with every
// line (`creot`).
struct CreditNoteHeader {
  documents::DocumentKey key;   // company, working year, typed number, the type's series ("NC")
  int32_t heldNumber = 0;       // the number the form already holds a header under; 0 for a new note
  QString dateText;             // as typed
  int32_t customer = 0;         // `clisel`
  QString customerName;         // `dclisel`
  int site = 0;                 // `codsedw`
  QString siteName;             // `desedew`
  QString priceList;            // `codlisw`
  QString documentType;         // `docsel`
  int clerk = 0;                // `comatt`
};

// The entry row of a credit-note line.
struct CreditNoteLineEntry {
  QString item, ean, description, quantity, unit, price, vat;
};

struct CreditNoteLineRequest {
  CreditNoteHeader header;
  bool textLine = false;   // a text line ("NO")
  int takenBack = 0;       // `rigsel`
  QByteArray takenBackState;  // that line as the form read it (storedLineState); empty: not checked
  CreditNoteLineEntry entry;
  int customerDiscount = 0;  // `scocli`
};

enum class CreditNoteLineOutcome {
  Written,
  BadAmount,     // a number the box cannot hold, a discount above 100% or a total out of range: `amount`
  UnknownVat,    // a VAT code typed with characters beyond the code
  ZeroQuantity,  // the quantity box is empty
  NotNumeric,
  NoCustomer,
  CustomerMissing,  // the customer is not on file (deleted since the form read it)
  BadDate,
  UnknownItem,
  BarcodeOfOtherItem,
  TooManyVatCodes,
  ZeroNumber,
  ZeroYear,
  NumberUsed,
  TooManyLines,
  OutOfRange,  // the amount of the line or of the document would be too large to hold
  ChangedMeanwhile,  // the line taken back was changed by another user since it was read
  DocumentGone,      // the credit note the form holds was deleted by another user since it was read
  Failed,
};

struct CreditNoteLineResult {
  CreditNoteLineOutcome outcome = CreditNoteLineOutcome::Failed;
  int lineNo = 0;
  documents::VatSummary totals;
  std::optional<documents::AmountRefusal> amount;  // why the line's numbers were refused
  bool written() const { return outcome == CreditNoteLineOutcome::Written; }
};

documents::LineRefusal creditNoteLineRefusal(const CreditNoteLineResult& result);

// Checks and writes the line with its header, its return to stock and the
// VAT summary, in one transaction: nothing is stored without a header, and
// a number used by another credit note refuses before anything is stored.
CreditNoteLineResult writeCreditNoteLine(db::Database& data, const CreditNoteLineRequest& request);

// A stored line as the lines grid's editable cells give it, as typed.
struct CreditNoteGridLine {
  QString quantity, description, price, promotionPrice, discount;
};

// Rewrites stored line `lineNo` of the credit note from the grid's cells:
// its quantity (and packages), description, price, promotion price and
// discount (an item line's only), and the amount they make by the credit
// note's rule; then its totals. One transaction, which reads the credit
// note first: one another user deleted is refused (DocumentGone). The line
// keeps its
// company, year, number and line number, and no stock moves: the goods
// given back are corrected through the entry row. An empty quantity is
// refused as the entry row refuses it; an empty price, promotion price or
// discount is 0.
CreditNoteLineResult rewriteCreditNoteGridLine(db::Database& data, const documents::DocumentKey& key, int lineNo,
                                               const CreditNoteGridLine& cells);

// The credit note's VAT summary recomputed from its lines, beside the one
// its header holds. Writes nothing: opening a credit note leaves it as it
// was issued.
struct CreditNoteTotals {
  documents::VatSummary summary;
  bool headerFound = false;
  bool stored = false;
  documents::VatSummary held;  // what the header holds after the pass
};
CreditNoteTotals creditNoteTotals(db::Database& data, const documents::DocumentKey& key);
// The same, written into the header when there is one (a changed line, or
// the user's "Ricalcola Totali"; in the caller's transaction when there is
// one).
CreditNoteTotals storeCreditNoteTotals(db::Database& data, const documents::DocumentKey& key);

}  // namespace orva::sales
