#pragma once

#include <QDate>
#include <QString>

#include "documents/DocumentTables.h"
#include "purchase/notes/ReceivedLineWrite.h"
#include "purchase/orders/SupplierLineCost.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// A received line as its editor's boxes hold it, the cost boxes through
// computeLineCost.
struct ReceivedLineEntry {
  ReceivedDocument document = ReceivedDocument::Note;
  documents::DocumentKey key;
  int lineNo = 0;  // the line loaded; 0 for a new one
  QString item, description, unit, supplierCode, ean;
  QString received;         // quanciw; empty reads 0
  SupplierLineBoxes boxes;  // ordered, costs, discounts, goods discount, levy, VAT
  QString supplierName;
  QDate date;               // the document's date
  bool vatRequired = false; // the VAT code must read as a number other than 0
  QDate today;
};

enum class ReceivedEntryOutcome {
  Written,
  NotNumeric,    // `box` names the box that holds no number
  ZeroOrdered,   // an item line whose ordered quantity is 0
  WrongVat,      // the VAT code does not read as a rate other than 0
  UnknownItem,   // a code that no item has
  ItemsDiffer,   // the line loaded holds another item
  Locked,        // the document may no longer change (its kind's sentence)
  NoDocument,    // its header is gone
  Failed,        // the store refused: nothing changed
};

struct ReceivedEntryResult {
  ReceivedEntryOutcome outcome = ReceivedEntryOutcome::Failed;
  LineField box = LineField::None;
  int lineNo = 0;
};

// The refusal as the editor of `document` says it; empty when written.
QString receivedEntryMessage(ReceivedEntryOutcome outcome, ReceivedDocument document);

// Reads every number of the boxes (parseDecimal: "12.5" is 12,5; an empty
// box is 0), checks the ordered quantity of an item line, the VAT code
// where required and the item, and writes the line through
// writeReceivedLine, in one transaction.
ReceivedEntryResult writeReceivedEntry(db::Database& data, const ReceivedLineEntry& entry);

}  // namespace orva::purchase
