#pragma once

class QLineEdit;

namespace orva {

class Form;

namespace db {
class Database;
}

namespace sales {

// The carrier box of the order and invoice entries ("Trasportatore"): the
// code of one of the carriers, whose name the document's print takes.
// Shows the name of the carrier whose code `code` holds in `name`; a code
// no carrier has is said, its name emptied and the focus back in `code`
// (while the form is shown), and the answer is false. An empty box or 0 is
// no carrier.
bool showCarrierName(Form& form, db::Database& data, QLineEdit* code, QLineEdit* name);

}  // namespace sales
}  // namespace orva
