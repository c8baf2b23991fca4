#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace orva::db {
class Database;
}

namespace orva::master {

// A table of agents laid out as `agenti`. The sales agents and the
// suppliers' agents are two such tables, numbered apart (sales agent 3 and
// supplier agent 3 are unrelated); they differ only in which rows name an
// agent (the schema's references of each table) and which commission
// tables belong to one.
struct AgentRegistry {
  QString table;
  // The agent's commission rows, which mean nothing without it: deleted with
  // it, so they never pass to the next agent given the same code.
  QStringList commissionTables;
};

// `agenti`: named by customers, sites and documents; commissions per sale
// list and per item.
const AgentRegistry& salesAgents();
// `agentif`: named by suppliers; commissions per supplier list and per item.
const AgentRegistry& supplierAgents();

// One agent as the forms show and write it; an empty text stands for a Null
// field.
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

// Every agent, by name: what the agents forms list.
QList<AgentListEntry> listAgents(db::Database& data, const AgentRegistry& agents);

std::optional<AgentRecord> readAgent(db::Database& data, const AgentRegistry& agents, int32_t code);

// The code a new agent gets: the highest code plus one, 1 for an empty
// table; gaps are not reused. Nothing when the table cannot be read.
std::optional<int32_t> nextAgentCode(db::Database& data, const AgentRegistry& agents);

enum class AgentWrite { Written, Missing, Failed };

// Rewrites every field of the agent's row but its code, in one
// transaction. Missing when the agent is no longer there: nothing is added.
AgentWrite updateAgent(db::Database& data, const AgentRegistry& agents, const AgentRecord& agent);

// Adds a new agent under `agent.codage`, or under the next free code (taken
// inside the transaction) when that one is 0 or has been taken meanwhile.
// The code used, or nothing when the store refused the row.
std::optional<int32_t> addAgent(db::Database& data, const AgentRegistry& agents, const AgentRecord& agent);

enum class AgentDeletion { Deleted, Missing, InUse, Failed };

// Deletes the agent together with its commission rows, in one transaction.
// Refused (InUse) while a row of another table names it: those rows would be left
// pointing at nobody, or at the next agent given the code.
AgentDeletion deleteAgent(db::Database& data, const AgentRegistry& agents, int32_t code);

}  // namespace orva::master
