#pragma once

#include "documentforms/DocumentSearchForm.h"

namespace orva::sales {

// "Ricerche ": the sales document search. Delivery notes and invoices of
// the company by number, date, type, customer and item range; "Visualizza"
// writes what it finds into `stati01` under the clerk's code and shows the
// line list `bol06` (an item range) or the document list `bol09`.
class FIL01 : public DocumentSearchForm {
 public:
  explicit FIL01(Context& ctx);

  QLineEdit* codcliw;  // "Codice"
  QLineEdit* descliw;

 protected:
  void onLoad() override;
  bool search(const Bounds& bounds) override;
};

}  // namespace orva::sales
