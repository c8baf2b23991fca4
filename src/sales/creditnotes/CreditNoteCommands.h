#pragma once

#include <QDate>
#include <cstdint>
#include <optional>

#include "documents/CollectionRows.h"
#include "documents/DocumentTables.h"
#include "documents/HeldDocument.h"
#include "sales/creditnotes/CreditNoteLineWrite.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// Each command reads the credit note inside its transaction: one the form
// holds stored that another user deleted since is DocumentGone, nothing
// written; one the form holds no header of is Missing.
enum class CreditNoteChange { Done, Missing, AlreadyRegistered, DocumentGone, Failed };

// Deletes line `lineNo`, taking back out of stock what it returned, and
// writes the VAT summary again; one transaction.
struct CreditNoteLineDeletion {
  CreditNoteChange change = CreditNoteChange::Failed;
  CreditNoteTotals totals;
};
CreditNoteLineDeletion deleteCreditNoteLine(db::Database& data, const documents::HeldDocument& note, int lineNo);

// Deletes the credit note of the company, year, number and series with its
// lines, taking back what they returned to stock, putting back to open the
// documents its reference lines name, and lowering the counter when it was
// the last number; one transaction.
CreditNoteChange deleteCreditNote(db::Database& data, const documents::HeldDocument& note);

// Registers the collection of the credit note paid back by cheque: the
// header marked "R", one paid due-date row and one cash row, with the
// note's total, date and number, as money going out; one transaction.
struct CreditNoteCollection {
  CreditNoteChange change = CreditNoteChange::Failed;
  documents::CollectionCodes codes;
};
CreditNoteCollection registerCreditNoteCollection(db::Database& data, const documents::HeldDocument& note,
                                                  int32_t payment, int clerk, const QDate& today);

}  // namespace orva::sales
