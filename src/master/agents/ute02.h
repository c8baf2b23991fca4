#pragma once

#include "master/agents/AgentListForm.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

// The agents form "Gestione Agenti" over `agenti`, which also shows the
// chosen agent's code. Deleting closes the form; the commissions go by the
// agent in `ageatt`, wherever it was chosen.
class ute02 : public AgentListForm {
 public:
  explicit ute02(Context& ctx);

  QLineEdit* codicew;  // the chosen code, shown only

  void choose(int row) override;
  // Deletes the chosen agent after asking, then closes.
  void cancella() override;
  // Opens the commissions of the chosen agent.
  void provvigioni() override;
  // Empties the boxes and the code.
  void azzera() override;
};

}  // namespace orva
