#pragma once

#include <QString>
#include <cstdint>

#include "documentforms/NoteTransport.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// One customer order made into delivery notes (`bol01`'s run).
struct NotesFromOrderRequest {
  int company = 0;
  int year = 0;             // the year box: the order's year and the notes'
  int32_t order = 0;        // `nrord`
  QString documentType;     // `docsel`: "DDTVEN" or "DDTVEN4"
  QString series;           // its numbering series
  QString stockSwitch;      // its `maga`
  bool recordsLastPrice = false;  // its `salvaprezzo` is 1
  int32_t numberBox = 0;    // the proposed number, used only when the series has no counter
  NoteTransport transport;
  QString reasonState;      // the reason's `gestio`: the `flagfa` the notes take
  QString expensesVatCode;  // `ivatrasp`: the code the expenses carry
};

enum class NotesFromOrderOutcome {
  Made,
  NoOrder,      // no such order, or an order without lines: no note
  OrderInvoiced,   // the order has its invoice already: no note
  OrderDelivered,  // the order went out with its note already: no second one
  NumberUsed,   // a number the run would use belongs to a note already
  NoNumber,     // the series has no counter and no number was proposed
  BadTransport, // a date or a number of the transport data is not one
  // A note's sums or a stock counter its lines move would pass what an
  // amount holds: nothing was written.
  OutOfRange,
  Failed,       // the store refused: nothing was written
};

struct NotesFromOrderResult {
  NotesFromOrderOutcome outcome = NotesFromOrderOutcome::Failed;
  int32_t mainNumber = 0;        // 0 when no main note was made
  int32_t perishableNumber = 0;  // 0 when no perishable note was made
  int32_t firstNumber = 0;       // the print range
  int32_t lastNumber = 0;
};

QString notesFromOrderMessage(NotesFromOrderOutcome outcome);

// Writes one note with every line of the order, or, when the order's
// payment terms are not a single instalment within 30 days, a main note
// with the lines of goods that are not perishable and a perishable note
// (numbered next, with the 30-day payment term of the same kind) with the
// perishable ones. The notes take the transport data with the VAT of
// their expenses (addExpensesVat). Lines keep the order's line numbers;
// each item line records the customer's last price when the type records
// them, and moves stock when it carries a barcode and the type moves
// stock. The order is marked "B" and the counter advanced. An order
// invoiced or delivered already makes none. One transaction, which also
// checks the order's state and takes the numbers: all or nothing.
NotesFromOrderResult makeNotesFromOrder(db::Database& data, const NotesFromOrderRequest& request);

}  // namespace orva::sales
