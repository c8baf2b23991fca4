#pragma once

#include "app/Context.h"
#include "platform/forms/Form.h"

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

}  // namespace orva::test
