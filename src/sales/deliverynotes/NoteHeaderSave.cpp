/*
 * Saves a note's header together with its number, and answers whether a note may still be changed,
 * which the deletions ask too. A save first refuses what the request alone shows to be wrong, then
 * opens the transaction and checks the held note, the customer and the carrier. Only then does it
 * settle the number and write, so the counter and the header are committed together or not at all.
 */
#include "sales/deliverynotes/NoteHeaderSave.h"

#include "documents/Numbering.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentMessages.h"
#include "documents/DocumentStore.h"
#include "documents/HeldDocument.h"
#include "platform/db/Database.h"
#include "sales/deliverynotes/NoteMessages.h"
#include "sales/deliverynotes/NoteParties.h"

namespace orva::sales {

using documents::DocumentKey;
using documents::DocumentStore;

QString noteHeaderMessage(NoteHeaderOutcome outcome) {
  switch (outcome) {
    case NoteHeaderOutcome::Saved: return {};
    case NoteHeaderOutcome::NotEditable: return kMsgNoteNotEditable;
    case NoteHeaderOutcome::NumberUsed: return kMsgNoteNumberUsed;
    case NoteHeaderOutcome::NoNumber: return kMsgNoteNoNumber;
    case NoteHeaderOutcome::YearZero: return kMsgYearZero;
    case NoteHeaderOutcome::CustomerMissing: return kMsgCustomerMissing;
    case NoteHeaderOutcome::CarrierMissing: return kMsgCarrierMissing;
    case NoteHeaderOutcome::DocumentGone: return documents::kMsgDocumentGone;
    case NoteHeaderOutcome::Failed: return kMsgNoteWriteFailed;
  }
  return {};
}

bool noteNumberTaken(db::Database& data, const DocumentKey& key) {
  return key.number != 0 && DocumentStore(data, documents::kDeliveryNotes).headerExists(key);
}

// The loaded state is judged first and can refuse without a read. A number with no stored header
// counts as changeable, so callers that must notice a deleted note ask for that separately.
bool noteTakesChanges(db::Database& data, const DocumentKey& key, const QString& loadedState) {
  if (!documents::isEditableNote(loadedState)) return false;
  if (key.number == 0) return true;
  const std::optional<db::Recordset> stored = DocumentStore(data, documents::kDeliveryNotes).header(key);
  return !stored || documents::isEditableNote(stored->text(QStringLiteral("flagfa")));
}

NoteHeaderResult saveNoteHeader(db::Database& data, const NoteHeaderRequest& request) {
  if (!documents::isEditableNote(request.state)) return {NoteHeaderOutcome::NotEditable, 0};
  DocumentKey key = request.key;
  if (key.year == 0) return {NoteHeaderOutcome::YearZero, 0};
  // A customer deleted since the form read it is not written into the
  // header, nor a carrier none has, nor is a note invoiced or blocked
  // meanwhile reopened: asked inside the transaction that writes, so
  // another user's change either comes first and is seen, or waits and
  // finds the note.
  db::Transaction tx(data);
  if (documents::documentGone(data, documents::kDeliveryNotes, documents::heldDocument(key, request.heldNumber)))
    return {NoteHeaderOutcome::DocumentGone, 0};
  // The state asked is that of the note the form holds, not of the number in the box: with 15 held
  // and 20 typed, it is note 15 that must still be to invoice.
  DocumentKey held = key;
  held.number = request.heldNumber;
  if (!noteTakesChanges(data, held, request.state)) return {NoteHeaderOutcome::NotEditable, 0};
  // An empty or 0 customer passes unchecked; the carrier below follows the same rule.
  if (const int32_t customer = request.fields.value(QStringLiteral("cliente")).toInt();
      customer != 0 && !readNoteCustomer(data, customer))
    return {NoteHeaderOutcome::CustomerMissing, 0};
  if (const int32_t carrier = request.fields.value(QStringLiteral("codtra")).toInt();
      carrier != 0 && !readCarrierName(data, carrier))
    return {NoteHeaderOutcome::CarrierMissing, 0};
  DocumentStore notes(data, documents::kDeliveryNotes);
  documents::Numbering numbering(data);
  // Decided before a number is taken, as it chooses between creating and updating the header and
  // governs the payment terms.
  const bool created = key.number == 0 || !notes.headerExists(key);
  if (key.number == 0) {
    // With the counter at 41 the note becomes 42; if the save is refused later, the counter stays
    // at 41.
    const std::optional<int32_t> next = numbering.takeNext(key.counter());
    if (!next) return {NoteHeaderOutcome::NoNumber, 0};
    key.number = *next;
    // A counter behind a note saved under a typed number gives a number in use.
    if (notes.headerExists(key)) return {NoteHeaderOutcome::NumberUsed, 0};
  } else {
    // A number other than the note's own must be free.
    if (key.number != request.heldNumber && notes.headerExists(key)) return {NoteHeaderOutcome::NumberUsed, 0};
    // With the counter at 41, a typed 50 raises it to 50 and the next note gets 51; a typed 30
    // leaves it at 41.
    if (numbering.afterSave(key.counter(), key.number) == documents::CounterChange::Failed)
      return {NoteHeaderOutcome::Failed, 0};
  }
  documents::FieldValues fields = request.fields;
  // Set after the request's fields are copied, so these values win. Writing "B" every time reopens
  // nothing, because blocked and invoiced notes were refused above.
  fields.set(QStringLiteral("regis"), QStringLiteral("")).set(QStringLiteral("flagfa"), documents::state::kToInvoice);
  // A new note whose customer has no terms leaves the field unset. A stored note given such a
  // customer has it emptied, or the former customer's terms would remain; with the customer
  // unchanged the field is not touched.
  if (created && request.payment != 0) fields.set(QStringLiteral("codpagamento"), request.payment);
  else if (!created && request.customerChanged)
    fields.set(QStringLiteral("codpagamento"), request.payment != 0 ? QVariant(request.payment) : QVariant());
  const bool written = created ? notes.createHeader(key, fields) : notes.saveHeader(key, fields);
  if (!written || !tx.commit()) return {NoteHeaderOutcome::Failed, 0};
  // The form needs this number as `heldNumber` in its next save: with 0 there, the note's own
  // number would be refused as used.
  return {NoteHeaderOutcome::Saved, key.number};
}

}  // namespace orva::sales
