#include "documentforms/MadeHeader.h"

#include <QString>

#include "platform/forms/Form.h"

namespace orva {

documents::EmptyDocumentDrop MadeHeader::leave(const Form& form, db::Database* data, const QString& writeFailed) {
  if (!made_ || !data) return documents::EmptyDocumentDrop::Kept;
  const documents::EmptyDocumentDrop dropped = documents::dropEmptyDocument(*data, *tables_, *made_, rule_);
  if (dropped == documents::EmptyDocumentDrop::Failed) {
    form.reportFailedWrite(WriteAction::Delete, data, writeFailed);
    return dropped;
  }
  made_.reset();
  return dropped;
}

}  // namespace orva
