#pragma once

#include "app/company/GridForm.h"

namespace orva {

// " Crea Numeratori" (menu "Aggiungi nuova sigla numeratori"): the series a
// new year's run creates counters for, edited in place.
class num03 : public GridForm {
 public:
  explicit num03(Context& ctx);

  InPlaceTableModel* Data1 = nullptr;  // numtipo, by series

  // The series grid's columns.
  void vedo();

 protected:
  void onLoad() override;
};

}  // namespace orva
