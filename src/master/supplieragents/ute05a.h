#pragma once

#include "master/agents/NewAgentForm.h"
#include "master/supplieragents/SupplierAgentMessages.h"

namespace orva {

// The new agent of `agentif`: the proposed code is never shown, and there
// is no way to its commissions before it is saved.
class ute05a : public NewAgentForm {
 public:
  explicit ute05a(Context& ctx);

  // Its callers name the registry and bank boxes through it.
  master::AgentBoxes& boxes = *this;

};

}  // namespace orva
