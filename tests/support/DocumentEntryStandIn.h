#pragma once

#include "app/Context.h"
#include "documentforms/DocumentEntryForm.h"

namespace orva::test {

// A document entry that a test leaves out, registered under its name: it
// records the document it was opened on and the working state then, and
// how many times it loaded.
class DocumentEntryStandIn : public DocumentEntryForm {
 public:
  DocumentEntryStandIn(Context& ctx, const QString& name)
      : DocumentEntryForm(ctx, name, Frame{0, QString(), IdleLineButtons::Hidden}) {}
  DocumentOpening handed;
  WorkingState seen;
  int loads = 0;

 protected:
  void onLoad() override {
    handed = opening();
    seen = ctx_.ws();
    ++loads;
  }
};

}  // namespace orva::test
