#pragma once

#include "app/forms/RangePrintOpening.h"
#include "support/StandInForm.h"

namespace orva::test {

// A stand-in for a range print form: it keeps the opening it is handed
// (and, as any stand-in, the working state at its load).
class StandInPrintForm : public StandInForm, public app::RangePrintTarget {
 public:
  using StandInForm::StandInForm;
  void openOn(const app::RangePrintOpening& opening) override {
    handed = opening;
    handOvers++;
  }
  app::RangePrintOpening handed;
  int handOvers = 0;
};

}  // namespace orva::test
