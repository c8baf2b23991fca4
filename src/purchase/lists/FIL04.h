#pragma once

#include "documentforms/DocumentSearchForm.h"

namespace orva::purchase {

// "Ricerche acquisti": the purchase search. Supplier orders, their delivery
// notes and the counter-invoices of one year by the supplier's document
// dates and numbers, the type, the supplier and an item range; the search
// writes what it finds into `stati01` under the clerk's code and shows the
// line list `bol06a`. "Interrompi" ends a search, the earlier results kept.
class FIL04 : public DocumentSearchForm {
 public:
  explicit FIL04(Context& ctx);

  QLineEdit* codforw;  // "Codice"
  QLineEdit* desforw;

 protected:
  bool search(const Bounds& bounds) override;
  bool queryClose() override;
};

}  // namespace orva::purchase
