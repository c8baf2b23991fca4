#pragma once

#include "app/company/GridForm.h"

namespace orva {

// "Aliquote Iva": the VAT codes, shared by every company, edited in place:
// new rows on the blank last line, changed cells written when the row is
// left, selected rows deleted.
class ali01 : public GridForm {
 public:
  explicit ali01(Context& ctx);

  InPlaceTableModel* Data1 = nullptr;  // aliquote, by code

  // The grid's column widths.
  void vedo();

 protected:
  void onLoad() override;
};

}  // namespace orva
