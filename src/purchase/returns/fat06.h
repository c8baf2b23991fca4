#pragma once

#include "purchase/lists/SupplierListForm.h"

namespace orva {

class Context;

namespace purchase {

// "Gestione Resi a Fornitore": the returns to suppliers of the year and
// the bounds the front `fat05` handed on, by number. "Gestione ", Enter and
// a double click open the row's return in `fat07` (the list stays open);
// "Stampa" hands it to the document print form; "Calcola Totali" sums the
// returns listed; "Stampa Elenco" prints the list; closing shows `fat05`.
// A return written or deleted by another form shows here at once (the
// list follows the returns' writes, SupplierListForm).
class fat06 : public SupplierListForm {
 public:
  explicit fat06(Context& ctx);

  void openRow(int row) override;
  // "Stampa": the row's return as a range of one to the print form.
  void stampa();

 protected:
  void onLoad() override;
};

}  // namespace purchase
}  // namespace orva
