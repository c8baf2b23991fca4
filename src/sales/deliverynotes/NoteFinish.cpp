/*
 * Completes an existing note with its transport data in one transaction: the header is read for
 * its state and date, the boxes are converted, the expenses' VAT is added and the header is saved.
 * A blocked or invoiced note is accepted too; only its state is protected.
 */
#include "sales/deliverynotes/NoteFinish.h"

#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/VatBreakdown.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "sales/deliverynotes/NoteMessages.h"

namespace orva::sales {

QString noteFinishMessage(NoteFinishOutcome outcome) {
  switch (outcome) {
    case NoteFinishOutcome::Written: return {};
    case NoteFinishOutcome::Missing: return kMsgNoteNotFound;
    case NoteFinishOutcome::BadTransport: return kMsgNotNumeric;
    case NoteFinishOutcome::Failed: return kMsgNoteWriteFailed;
  }
  return {};
}

NoteFinishOutcome finishNote(db::Database& data, const NoteFinishRequest& request) {
  documents::DocumentStore notes(data, documents::kDeliveryNotes);
  db::Transaction tx(data);
  NoteTransport transport = request.transport;
  QString state;
  {
    std::optional<db::Recordset> header = notes.header(request.key);
    if (!header) return NoteFinishOutcome::Missing;
    state = header->text(QStringLiteral("flagfa")).trimmed();
    // Filled in before the conversion below, so an empty box ends up as the note's own date.
    if (transport.documentDate.trimmed().isEmpty())
      transport.documentDate = formatDate(header->date(QStringLiteral("dataor")));
  }
  // One box that cannot be converted refuses them all, before anything is written.
  std::optional<documents::FieldValues> fields = transportFields(transport);
  if (!fields) return NoteFinishOutcome::BadTransport;
  addExpensesVat(*fields, documents::VatRates::fromTable(data), request.expensesVatCode);
  // With a reason state of "C", a note at "B" becomes "C", while one at "F" stays "F". An empty
  // reason state leaves `flagfa` out of the fields written.
  const bool keepsState = state == documents::state::kInvoiced || state == documents::state::kBlocked;
  if (!keepsState && !request.reasonState.trimmed().isEmpty())
    fields->set(QStringLiteral("flagfa"), request.reasonState.trimmed());
  if (!notes.saveHeader(request.key, *fields) || !tx.commit()) return NoteFinishOutcome::Failed;
  return NoteFinishOutcome::Written;
}

}  // namespace orva::sales
