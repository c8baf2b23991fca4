/*
 * Checks a VAT code against the archive and, when that fails, shows a critical message first and
 * then focuses the box, if one was given.
 */
#include "items/vatcodes/VatCodeRefusal.h"

#include <QWidget>

#include "documents/DocumentMessages.h"
#include "documents/TypedVatCode.h"
#include "platform/forms/Form.h"
#include "platform/forms/MessageService.h"

namespace orva::items {

void refuseUnknownVatCode(const Form& form, QWidget* box) {
  form.messages().critical(documents::kMsgUnknownVat);
  if (box) box->setFocus();
}

bool vatCodeAccepted(const Form& form, db::Database* data, const QString& code, QWidget* box) {
  // A null archive goes straight to the refusal and is never dereferenced.
  if (data && documents::vatCodeOnFile(*data, code.trimmed())) return true;
  refuseUnknownVatCode(form, box);
  return false;
}

}  // namespace orva::items
