/*
 * Reads the year box before the number box and stops at the first that cannot be read, so at most
 * one refusal is shown, carrying the object name of the box at fault.
 */
#include "sales/invoices/InvoiceKeyBoxes.h"

#include <QLineEdit>

#include "documentforms/DocumentFormParts.h"
#include "platform/forms/Form.h"
#include "sales/invoices/InvoiceMessages.h"

namespace orva::sales {

std::optional<TypedDocumentKey> readTypedInvoiceKey(Form& form, QLineEdit* year, QLineEdit* number) {
  const std::optional<int> y = typedDocumentYear(year->text());
  if (!y) {
    sayRefusal(form, nullptr, {kMsgInvoiceYearNotValid, false, year->objectName()});
    return std::nullopt;
  }
  const std::optional<int32_t> n = typedDocumentNumber(number->text());
  if (!n) {
    sayRefusal(form, nullptr, {kMsgInvoiceNumberNotWhole, false, number->objectName()});
    return std::nullopt;
  }
  return TypedDocumentKey{*y, *n};
}

}  // namespace orva::sales
