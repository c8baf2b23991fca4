#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace orva::db {
class Database;
}

namespace orva::master {

// One row of `agenti` as the agents forms show and write it; an empty text
// stands for a Null field.
struct AgentRecord {
  int32_t codage = 0;
  QString dscagente;
  QString codfis, piva;
  QString indirizzo, cap, citta, provincia;
  QString note;
  QString banca, abi, cab, cc, cin;
};

// Widths the entry boxes allow.
inline constexpr int kAgentNameWidth = 45;
// The name kept in the working state (`dageatt`).
inline constexpr int kAgentShortNameWidth = 35;

struct AgentListEntry {
  int32_t code = 0;
  QString name;
};

// Every agent, by name: what the agents form lists.
QList<AgentListEntry> agentList(db::Database& data);

std::optional<AgentRecord> readAgent(db::Database& data, int32_t code);

// The code a new agent gets: the highest code plus one, 1 for an empty
// table; gaps are not reused. Nothing when the table cannot be read.
std::optional<int32_t> nextAgentCode(db::Database& data);

enum class AgentWrite { Written, Missing, Failed };

// Rewrites every field of the agent's row but its code, in one
// transaction. Missing when the agent is no longer there: nothing is added.
AgentWrite updateAgent(db::Database& data, const AgentRecord& agent);

// Adds a new agent under `agent.codage`, or under the next free code when
// that one has been taken meanwhile. The code used, or nothing when the
// store refused the row.
std::optional<int32_t> addAgent(db::Database& data, const AgentRecord& agent);

enum class AgentDeletion { Deleted, Missing, InUse, Failed };

// Deletes the agent together with its commission rows. Refused (InUse) while
// customers, delivery sites or documents name it as their agent: they would
// be left pointing at nobody.
AgentDeletion deleteAgent(db::Database& data, int32_t code);

}  // namespace orva::master
