#pragma once

#include "purchase/lists/SupplierListForm.h"

namespace orva {

class Context;

namespace purchase {

// "Gestione Bolle Fornitori", the list: the supplier delivery notes the
// selection `ord14` chose, by number. "Gestione ", Enter and a double click
// open the row's note in the delivery-note form `ord02b`, handed the
// note's number and date and the order it is recorded on.
class ord15 : public SupplierListForm {
 public:
  explicit ord15(Context& ctx);

  void openRow(int row) override;

 protected:
  void onLoad() override;
};

}  // namespace purchase
}  // namespace orva
