#pragma once

#include <QString>

#include "documents/DocumentTables.h"
#include "documents/EmptyDocument.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

enum class NoteChange {
  Done,
  NotEditable,     // the note is blocked or invoiced
  InvoicedStays,   // unblocking an invoiced note is refused
  Missing,         // the note has no header row
  DocumentGone,    // the note the form holds was deleted by another user meanwhile
  Failed,          // the store refused; nothing changed
};

// The sentence the form shows for a change that did not happen; empty
// when there is nothing to say (done, or no such note).
QString noteChangeMessage(NoteChange change);

// Deletes line `lineNo` of the note, giving its stock back. A note its
// window loaded as, or that is now, blocked or invoiced is refused
// (noteTakesChanges), and so is one another user deleted (DocumentGone).
NoteChange deleteNoteLine(db::Database& data, const documents::DocumentKey& key, const QString& state,
                          const QString& stockSwitch, int lineNo);

// Deletes the note with its lines, giving back the stock of every item
// line, and gives its number back to the counter when it was the last one
// issued. All or nothing; refused as a line's deletion is.
NoteChange deleteNote(db::Database& data, const documents::DocumentKey& key, const QString& state,
                      const QString& stockSwitch);

// A new note its entry leaves without a line goes with its number
// (documents::dropEmptyDocument); one blocked or invoiced meanwhile stays.
documents::EmptyDocumentRule emptyNoteRule();

// The block/unblock switch: "B" becomes "C" and "C" becomes "B"; an
// invoiced note is refused, and a stored one another user deleted
// (DocumentGone).
NoteChange toggleNoteBlock(db::Database& data, const documents::DocumentKey& key);

}  // namespace orva::sales
