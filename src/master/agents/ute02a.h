#pragma once

#include "master/agents/NewAgentForm.h"

namespace orva {

// The new agent of `agenti`: shows the proposed code, and can go to the
// commissions of that code before saving.
class ute02a : public NewAgentForm {
 public:
  explicit ute02a(Context& ctx);

  QLineEdit* codicew;     // the proposed code, shown only
  QPushButton* Command1;  // "Provvigioni"

  // Opens the commissions of the new agent (its code must not be zero).
  void provvigioni();

 protected:
  void onLoad() override;
};

}  // namespace orva
