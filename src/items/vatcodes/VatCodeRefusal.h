#pragma once

#include <QString>

class QWidget;

namespace orva {

class Form;
namespace db {
class Database;
}

namespace items {

// The master editors that type or choose a VAT code (price-list rows, the
// logistic card, an item's row card) keep only codes of `aliquote`, as the
// item card and the document lines do: a code the rates lack would be
// priced at 0% and filed by no VAT summary.

// Says the code is unknown, with the document lines' sentence, and puts the
// focus on `box`.
void refuseUnknownVatCode(const Form& form, QWidget* box);

// Whether `code` (blanks around it aside) is one of `aliquote`; when it is
// not, or there is no archive, refuses it as above.
bool vatCodeAccepted(const Form& form, db::Database* data, const QString& code, QWidget* box);

}  // namespace items
}  // namespace orva
