/*
 * Gives the agent functions a shorter form for the sales agents: each overload drops the registry
 * argument and passes salesAgents() on to the function of the same name. The argument list picks
 * the overload, so a call that names a registry still reaches the general one.
 */
#pragma once

#include "master/agents/AgentRegistry.h"

namespace orva::master {

// The sales agents' store (`agenti`): the agent registry on that table.

inline std::optional<AgentRecord> readAgent(db::Database& data, int32_t code) {
  return readAgent(data, salesAgents(), code);
}

inline std::optional<int32_t> nextAgentCode(db::Database& data) { return nextAgentCode(data, salesAgents()); }

inline AgentWrite updateAgent(db::Database& data, const AgentRecord& agent) {
  return updateAgent(data, salesAgents(), agent);
}

inline std::optional<int32_t> addAgent(db::Database& data, const AgentRecord& agent) {
  return addAgent(data, salesAgents(), agent);
}

inline AgentDeletion deleteAgent(db::Database& data, int32_t code) { return deleteAgent(data, salesAgents(), code); }

}  // namespace orva::master
