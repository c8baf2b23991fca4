#pragma once

#include "app/Context.h"
#include "platform/forms/Form.h"
#include "platform/forms/OpenedOn.h"

namespace orva::test {

// A form of a part of the program that a test leaves out, registered under
// its name: it records the working state it was opened with.
class StandInForm : public Form {
 public:
  StandInForm(Context& ctx, const QString& name) : Form(ctx, name), ctx_(ctx) {}
  WorkingState seen;

 protected:
  void onLoad() override { seen = ctx_.ws(); }

 private:
  Context& ctx_;
};

// A stand-in for a form its opener shows through the interface of its
// opening (`forms().show<OpenedOn<Opening>>(name, opening)`): it keeps the
// opening it was handed.
template <class Opening>
class StandInOpenedOn : public StandInForm, public OpenedOn<Opening> {
 public:
  using StandInForm::StandInForm;
  void openOn(const Opening& opening) override {
    handed = opening;
    handOvers++;
  }
  Opening handed{};
  int handOvers = 0;
};

}  // namespace orva::test
