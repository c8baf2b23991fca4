#pragma once

#include <optional>

#include "documentforms/TypedDocumentKey.h"

class QLineEdit;

namespace orva {

class Form;

namespace sales {

// The invoice's year and number as the dialogs that make an invoice of a
// document (an order, a counter sale, a delivery sheet) read their boxes
// "Anno" and "Numero" (TypedDocumentKey.h). They key the invoice only: the
// document invoiced is the one the dialog was opened on, whatever year is
// typed. None, once the refusal that names the box is said and the focus
// put in it.
std::optional<TypedDocumentKey> readTypedInvoiceKey(Form& form, QLineEdit* year, QLineEdit* number);

}  // namespace sales
}  // namespace orva
