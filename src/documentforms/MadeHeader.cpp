/*
 * Gives back a document header that was stored but never received a line, and refuses to hand such
 * a document to another window; both act only while made_ holds a key.
 */
#include "documentforms/MadeHeader.h"

#include <QString>

#include "platform/forms/Form.h"
#include "platform/forms/MessageService.h"

namespace orva {

documents::EmptyDocumentDrop MadeHeader::leave(const Form& form, db::Database* data, const QString& writeFailed) {
  // Without a store nothing is dropped, but made_ keeps its key, so a later call with a store can
  // still act.
  if (!made_ || !data) return documents::EmptyDocumentDrop::Kept;
  const documents::EmptyDocumentDrop dropped = documents::dropEmptyDocument(*data, *tables_, *made_, rule_);
  if (dropped == documents::EmptyDocumentDrop::Failed) {
    form.reportFailedWrite(WriteAction::Delete, data, writeFailed);
    return dropped;
  }
  made_.reset();
  return dropped;
}

bool MadeHeader::refusesHandingOn(const Form& form, db::Database* data, const QString& refusal) const {
  if (!made_ || !data) return false;
  // A store that cannot be read hands the document on: its leaving says so.
  if (!documents::holdsNothing(*data, *tables_, *made_, rule_).value_or(false)) return false;
  form.messages().critical(refusal);
  return true;
}

}  // namespace orva
