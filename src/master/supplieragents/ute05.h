#pragma once

#include "master/agents/AgentListForm.h"
#include "master/supplieragents/SupplierAgentMessages.h"

namespace orva {

// "Gestione Agenti Fornitori" over `agentif`; the code is never shown. Its
// rules differ from the sales agents' form: a save is confirmed, deleting
// keeps the form open on the list, and delete and commissions need an agent
// chosen here.
class ute05 : public AgentListForm {
 public:
  explicit ute05(Context& ctx);

  // Its callers name the registry and bank boxes through it.
  master::AgentBoxes& boxes = *this;

  // Deletes the chosen agent after asking (not one a supplier names).
  void cancella() override;
  // Opens the commissions of the chosen agent.
  void provvigioni() override;

  bool agentChosen() const { return chosenAgent() != 0; }
};

}  // namespace orva
