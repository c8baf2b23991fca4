#pragma once

#include "app/company/CompanyMessages.h"
#include "app/company/GridForm.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

// " Crea Numeratori" (menu "&Crea Numeratori Nuovo Anno"): opens the working
// year for numbering, one counter of the current company per series; the
// series grid can be edited first.
class num02 : public GridForm {
 public:
  explicit num02(Context& ctx);

  InPlaceTableModel* Data2 = nullptr;  // numtipo, by series
  QLabel* Label3;                           // shown once the counters are created

  // The series grid's columns.
  void vedo();
  // Command1: creates the missing counters of `codsoc` for `annolav` (today's
  // year, which becomes the working year, when it is 0), then hides the grid.
  void creaNumeratori();

 protected:
  void onLoad() override;
};

}  // namespace orva
