#pragma once

#include <QDate>

#include "documents/DocumentTables.h"
#include "documents/PurchaseLine.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// The documents whose lines record goods already received: a supplier
// delivery note (the lines of its order, `ordini`) and a counter-invoice
// (`ordinif`).
// A line of a supplier order edited on its own (`Order`) brings its
// received goods in at its final cost and hands its costs to the item
// whatever the supplier's cost flag, and is refused once the order is
// fulfilled.
enum class ReceivedDocument { Note, CounterInvoice, Order };

struct ReceivedLineWrite {
  ReceivedDocument document = ReceivedDocument::Note;
  documents::DocumentKey key;
  int lineNo = 0;  // the line loaded; 0 for a new line
  // The number a line not in the store takes when no line has it (the
  // editor numbers a new line when it opens it); 0: after the last.
  int newLineNumber = 0;
  documents::PurchaseLine line;
};

enum class ReceivedLineOutcome {
  Written,
  NoDocument,   // its header is gone: another user deleted the document meanwhile
  Locked,       // a note in a counter-invoice, a counter-invoice handed to accounting, a fulfilled order
  ItemsDiffer,  // the line loaded holds another item: delete it first
  OutOfRange,   // the line, the document's totals or a stock counter would pass what an amount holds: nothing written
  Failed,       // the store refused: the line, stock and item costs are as they were
};

struct ReceivedLineResult {
  ReceivedLineOutcome outcome = ReceivedLineOutcome::Failed;
  int lineNo = 0;
};

// Writes a line of goods received, in one transaction, through the
// document core: the received quantity's change since the line was stored
// comes into stock at the new final cost (by the document's type, valued
// when its supplier updates costs); when the final cost differs from the
// stored one (0 for a new line) the item takes the line's costs and the
// quantity received before is revalued by the difference. The state, the
// supplier and the line as it was are read from the store, never from
// what a form remembers.
ReceivedLineResult writeReceivedLine(db::Database& data, const ReceivedLineWrite& write, const QDate& today);

// Deletes a line of goods received in one transaction: its goods go out
// again as its receipt brought them in, by the same rule with the quantity
// negated (documents::takeBackLineStock), when the document's type moves
// stock. A line no longer there is no failure.
ReceivedLineOutcome deleteReceivedLine(db::Database& data, ReceivedDocument document,
                                       const documents::DocumentKey& key, int lineNo, const QDate& today);

// Is the document a received line belongs to locked against its lines
// (a fulfilled order, a note taken into a counter-invoice, a counter-invoice
// handed to accounting)? False for a document not on file.
bool receivedDocumentLocked(db::Database& data, ReceivedDocument document, const documents::DocumentKey& key,
                            const QDate& today);

}  // namespace orva::purchase
