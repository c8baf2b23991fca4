/*
 * Deletes a stored note or one of its lines, and switches a note between to invoice and blocked.
 * Each change opens its transaction before it reads the note, so the state it judges is the one it
 * writes over, and commits as its last step; a return before that leaves the note as it was. The
 * two deletions share the same checks, while the switch has its own, because it must accept a
 * blocked note. The outcome goes back as a NoteChange, which noteChangeMessage turns into the
 * form's sentence.
 */
#include "sales/deliverynotes/NoteDeletion.h"

#include "documents/Numbering.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentMessages.h"
#include "documents/DocumentStore.h"
#include "documents/HeldDocument.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "documents/FieldValues.h"
#include "documents/LineStock.h"
#include "platform/db/Database.h"
#include "sales/deliverynotes/NoteHeaderSave.h"
#include "sales/deliverynotes/NoteMessages.h"

namespace orva::sales {

using documents::DocumentStore;

namespace note_deletion {
// The stored note `key` (a number: a new note has none) is no longer there.
bool noteGone(const DocumentStore& notes, const documents::DocumentKey& key) {
  // A deletion never renumbers, so the key's own number is also the held one; in saveNoteHeader
  // the two can differ.
  return documents::documentGone(notes, documents::heldDocument(key, key.number));
}
}  // namespace note_deletion
using note_deletion::noteGone;

QString noteChangeMessage(NoteChange change) {
  switch (change) {
    case NoteChange::Done:
    case NoteChange::Missing: return {};
    case NoteChange::NotEditable: return kMsgNoteNotEditable;
    case NoteChange::InvoicedStays: return kMsgNoteInvoicedStaysBlocked;
    case NoteChange::DocumentGone: return documents::kMsgDocumentGone;
    case NoteChange::Failed: return kMsgNoteWriteFailed;
  }
  return {};
}

NoteChange deleteNoteLine(db::Database& data, const documents::DocumentKey& key, const QString& state,
                          const QString& stockSwitch, int lineNo) {
  DocumentStore notes(data, documents::kDeliveryNotes);
  db::Transaction tx(data);
  // Asked before noteTakesChanges, which answers true for a note that is not stored and would let
  // a deleted one through.
  if (noteGone(notes, key)) return NoteChange::DocumentGone;
  if (!noteTakesChanges(data, key, state)) return NoteChange::NotEditable;
  {
    std::optional<db::Recordset> line = notes.line(key, lineNo);
    if (!line) return NoteChange::Missing;
    // The stock goes back while the line can still be read, since the amounts come from it. The
    // block ends the recordset before the line is deleted.
    if (!documents::takeBackLineStock(data, documents::kDeliveryNoteVariants, *line, stockSwitch)) return NoteChange::Failed;
  }
  if (!notes.deleteLine(key, lineNo) || !tx.commit()) return NoteChange::Failed;
  return NoteChange::Done;
}

NoteChange deleteNote(db::Database& data, const documents::DocumentKey& key, const QString& state,
                      const QString& stockSwitch) {
  DocumentStore notes(data, documents::kDeliveryNotes);
  db::Transaction tx(data);
  if (noteGone(notes, key)) return NoteChange::DocumentGone;
  if (!noteTakesChanges(data, key, state)) return NoteChange::NotEditable;
  {
    // Every line is read for its stock before the first is deleted; one failure gives up the whole
    // deletion, stock already given back included.
    auto lines = notes.lines(key);
    for (; !lines.eof(); lines.moveNext())
      if (!documents::takeBackLineStock(data, documents::kDeliveryNoteVariants, lines, stockSwitch)) return NoteChange::Failed;
  }
  if (!notes.deleteLines(key)) return NoteChange::Failed;
  if (notes.headerExists(key)) {
    if (!notes.deleteHeader(key)) return NoteChange::Failed;
    // With 120 the last number issued, deleting note 120 frees that number for the next note;
    // deleting 118 leaves the counter alone and a gap in the series.
    if (documents::Numbering(data).afterDelete(key.counter(), key.number) == documents::CounterChange::Failed)
      return NoteChange::Failed;
  }
  return tx.commit() ? NoteChange::Done : NoteChange::Failed;
}

namespace note_deletion {
// Judges the stored header, not the state a form loaded earlier.
bool stillToInvoice(const db::Recordset& header) {
  return documents::isEditableNote(header.text(QStringLiteral("flagfa")));
}
}  // namespace note_deletion

documents::EmptyDocumentRule emptyNoteRule() { return {.holds = nullptr, .begun = &note_deletion::stillToInvoice}; }

NoteChange toggleNoteBlock(db::Database& data, const documents::DocumentKey& key) {
  DocumentStore notes(data, documents::kDeliveryNotes);
  // The state switched is the one stored when the switch writes.
  db::Transaction tx(data);
  QString next;
  {
    std::optional<db::Recordset> header = notes.header(key);
    // A key with a number once had a note, so its absence is told to the user; number 0 was never
    // saved and gives Missing, which has no sentence.
    if (!header) return key.number != 0 ? NoteChange::DocumentGone : NoteChange::Missing;
    // "B" gives "C" and "C" gives "B"; an invoiced note gives no value and is refused.
    const std::optional<QString> toggled = documents::toggledBlock(header->text(QStringLiteral("flagfa")));
    if (!toggled) return NoteChange::InvoicedStays;
    next = *toggled;
  }
  if (!notes.saveHeader(key, documents::FieldValues().set(QStringLiteral("flagfa"), next)) || !tx.commit())
    return NoteChange::Failed;
  return NoteChange::Done;
}

}  // namespace orva::sales
