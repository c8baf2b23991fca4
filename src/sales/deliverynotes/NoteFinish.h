#pragma once

#include <QString>

#include "documentforms/NoteTransport.h"
#include "documents/DocumentTables.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The transport data the finishing dialog writes into a note that exists
// (`bol01a`'s run).
struct NoteFinishRequest {
  documents::DocumentKey key;
  NoteTransport transport;
  // The invoicing state of the transport reason (`causave.gestio`); empty when no
  // reason is known, and the note then keeps its state.
  QString reasonState;
  // The company's transport VAT code (`ivatrasp`), which the expenses carry.
  QString expensesVatCode;
};

enum class NoteFinishOutcome {
  Written,
  Missing,       // no such note: nothing written
  BadTransport,  // a date or a number box is not one: nothing written
  Failed,        // the store refused: nothing written
};

QString noteFinishMessage(NoteFinishOutcome outcome);

// Writes the transport data into the note's header, its lines untouched,
// with the VAT of its expenses (addExpensesVat), in one transaction. The
// note takes the reason's invoicing state, except a note already invoiced
// ("F") or blocked ("C"), which keeps its own; an empty document date keeps
// the note's date.
NoteFinishOutcome finishNote(db::Database& data, const NoteFinishRequest& request);

}  // namespace orva::sales
