#pragma once

#include <QString>
#include <cstdint>

#include "documents/DocumentTables.h"
#include "documents/FieldValues.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The header save of a delivery note with its numbering, as the entry form
// runs it whenever the date, the customer or the site is confirmed and
// before every line.
struct NoteHeaderRequest {
  // Company, year, the number in the number box (0: take the counter's next
  // one) and the series of the note's type.
  documents::DocumentKey key;
  // The number under which the form already holds a header (0 for a new
  // note): a note renumbered in the form is checked like a new one, so it
  // never writes over another note.
  int32_t heldNumber = 0;
  // The state of the note as the form loaded it; the save also asks the
  // state stored under `heldNumber` (noteTakesChanges).
  QString state;
  // The header's fields as the form shows them; the key, the state "B" and
  // an empty `regis` are added by the save.
  documents::FieldValues fields;
  // The customer's payment terms (`codpagamento`), which a note takes when
  // the save creates it; 0: the customer has none. A note keeps the terms
  // it was made with (a note made from an order keeps the order's).
  int32_t payment = 0;
  // The note was given another customer than the one it is stored with: it
  // takes that customer's terms (none when the customer has none).
  bool customerChanged = false;
};

// CarrierMissing: `codtra` names neither a carrier nor an agent (the box
// takes both), and is not stored (0 names none).
enum class NoteHeaderOutcome {
  Saved,
  NotEditable,
  NumberUsed,
  NoNumber,
  YearZero,
  CustomerMissing,
  CarrierMissing,
  DocumentGone,  // the note the form holds was deleted by another user: not made again
  Failed
};

struct NoteHeaderResult {
  NoteHeaderOutcome outcome = NoteHeaderOutcome::Failed;
  int32_t number = 0;  // the note's number once saved
  bool saved() const { return outcome == NoteHeaderOutcome::Saved; }
};

// The sentence the form shows for a refusal; empty for Saved.
QString noteHeaderMessage(NoteHeaderOutcome outcome);

// Saves the header in one transaction (or the caller's): a number 0 takes
// ultnum + 1 and writes it to the counter; a typed number is refused when
// another note of the company, year and series has it, and otherwise raises
// ultnum when it is greater. The note the form holds (`heldNumber`) that
// another user deleted is refused, never made again. Nothing is written on
// a refusal, the counter included.
NoteHeaderResult saveNoteHeader(db::Database& data, const NoteHeaderRequest& request);

// The number check of the date field: true when a new note's typed number
// is already used.
bool noteNumberTaken(db::Database& data, const documents::DocumentKey& key);

// True when the note `key` (number 0: one not yet saved) may still be
// changed: the state its window loaded (`loadedState`) and, when it is
// stored, the state it has now are both "still to invoice". Another clerk,
// the block switch or the deferred invoicing may have blocked or invoiced
// it since the window read it; asked inside the transaction that writes,
// so such a change either comes first and is seen, or waits for the write.
bool noteTakesChanges(db::Database& data, const documents::DocumentKey& key, const QString& loadedState);

}  // namespace orva::sales
