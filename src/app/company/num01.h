#pragma once

#include "app/company/GridForm.h"

namespace orva {

// "Numeratori": the counters of the current company and working year, where
// the last number of each series can be corrected by hand.
class num01 : public GridForm {
 public:
  explicit num01(Context& ctx);

  InPlaceTableModel* Data1 = nullptr;  // numeri of `codsoc` and `annolav`, by series

  // The grid's column layout.
  void vedo();

 protected:
  void onLoad() override;
};

}  // namespace orva
