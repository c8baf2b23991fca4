#pragma once

#include "purchase/lists/SupplierListForm.h"

namespace orva {

class Context;

namespace purchase {

// "Gestione Controffature Fornitori", the list: the counter-invoices of the
// type its selection chose (`docsel`), by number. "Gestione ", Enter and a
// double click open the row's counter-invoice in the counter-invoice form
// `ord11`, of the list's year, which shows the list again when it closes.
class ord10 : public SupplierListForm {
 public:
  explicit ord10(Context& ctx);

  void openRow(int row) override;
  void vedo() override;

 protected:
  void onLoad() override;
};

}  // namespace purchase
}  // namespace orva
