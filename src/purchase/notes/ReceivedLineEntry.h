#pragma once

#include <QDate>
#include <QString>

#include "documents/DocumentTables.h"
#include "documents/PurchaseLine.h"
#include "purchase/notes/ReceivedLineWrite.h"
#include "purchase/orders/SupplierLineCost.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// A received line as its editor's boxes hold it, the cost boxes through
// computeReceivedLineCost.
struct ReceivedLineEntry {
  ReceivedDocument document = ReceivedDocument::Note;
  documents::DocumentKey key;
  int lineNo = 0;           // the line the editor works on
  bool stored = false;      // it loaded that line from the store (false: a new line under that number)
  QString item, description, unit, supplierCode, ean;
  QString secondUnit;       // the second unit typed (`umw1` of the order's editor); null for none
  QString received;         // quanciw; empty reads 0
  SupplierLineBoxes boxes;  // ordered, costs, discounts, goods discount, levy, VAT
  QString supplierName;
  QDate date;               // the document's date
  // A line of the kind "AR" (a counter-invoice's loaded text line is "NO":
  // it reads no item and takes the unit of a line without one).
  bool itemKind = true;
  QString unitWithoutItem = QStringLiteral(" ");  // the unit of a line without an item
  // The box Enter was pressed in refuses an item line ordered at 0; an
  // empty ordered quantity is refused wherever the line is written.
  bool zeroOrderedRefused = false;
  QDate today;
};

enum class ReceivedEntryOutcome {
  Written,
  NotNumeric,    // `box` names the box that holds no number, or one out of bounds (`fault`)
  ZeroOrdered,   // an item line whose ordered quantity is 0, or empty
  WrongVat,      // the VAT code does not read as a rate other than 0
  UnknownVat,    // a VAT code `aliquote` lacks
  UnknownItem,   // a code that no item has
  ItemsDiffer,   // the line loaded holds another item
  Locked,        // the document may no longer change (its kind's sentence)
  NoDocument,    // its header is gone
  OutOfRange,    // the line, the document's totals or a stock counter would pass what an amount holds
  Failed,        // the store refused: nothing changed
};

struct ReceivedEntryResult {
  ReceivedEntryOutcome outcome = ReceivedEntryOutcome::Failed;
  LineField box = LineField::None;
  int lineNo = 0;
  LineCostFault fault = LineCostFault::NotNumeric;
};

// The refusal as the editor of `document` says it; empty when written.
QString receivedEntryMessage(const ReceivedEntryResult& result, ReceivedDocument document);

// Checks the line by its document's rule (kReceivedOrderLineCheck,
// kReceivedNoteLineCheck, kReceivedCounterInvoiceLineCheck: every number
// of the boxes, an empty box 0; the lock first where the kind says so, the
// ordered quantity of an item line, the VAT code where required (a code
// given always in `aliquote`), the
// bounds of the numbers, the item) and writes the line through
// writeReceivedLine, its amount on the quantity the rule names, in the
// same transaction, under the editor's line number.
ReceivedEntryResult writeReceivedEntry(db::Database& data, const ReceivedLineEntry& entry);

}  // namespace orva::purchase
