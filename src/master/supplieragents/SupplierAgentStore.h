#pragma once

#include "master/agents/AgentRegistry.h"

namespace orva {

// The suppliers' agents (`agentif`): the agent registry on that table.
// Supplier agents are numbered on their own: code 3 here and sales agent 3
// are unrelated.

// The code a new supplier agent gets: the highest code + 1, 1 when there is
// none or the table cannot be read (gaps are not reused).
inline int32_t nextSupplierAgentCode(db::Database& db) {
  return master::nextAgentCode(db, master::supplierAgents()).value_or(1);
}

}  // namespace orva
