/*
 * Reads and writes agents through an AgentRegistry value, so one set of functions serves both the
 * sales agents' and the suppliers' agents' tables. Callers pass salesAgents() or supplierAgents();
 * its table name goes into the recordset or the SQL text, while agent codes are sought or bound.
 * Reading and writing a row share the kFields map, so a field added there is both read and stored.
 * The writing functions open a transaction first and report success only after its commit, so an
 * early return leaves the work uncommitted.
 */
#include "master/agents/AgentRegistry.h"

#include <utility>

#include "platform/db/Database.h"
#include "platform/db/RecordReferences.h"
#include "platform/db/Recordset.h"

namespace orva::master {

namespace agent_registry {

const QString kKey = QStringLiteral("primary");

// The fields the forms read and write, with the record's member for each.
const std::pair<const char*, QString AgentRecord::*> kFields[] = {
    {"dscagente", &AgentRecord::dscagente}, {"codfis", &AgentRecord::codfis},
    {"piva", &AgentRecord::piva},           {"indirizzo", &AgentRecord::indirizzo},
    {"cap", &AgentRecord::cap},             {"citta", &AgentRecord::citta},
    {"provincia", &AgentRecord::provincia}, {"note", &AgentRecord::note},
    {"banca", &AgentRecord::banca},         {"abi", &AgentRecord::abi},
    {"cab", &AgentRecord::cab},             {"cc", &AgentRecord::cc},
    {"cin", &AgentRecord::cin},
};

// Leaves `codage` alone: addAgent sets the code itself between addNew and this call, and
// updateAgent cannot renumber an agent.
void writeFields(db::Recordset& rs, const AgentRecord& a) {
  for (const auto& [field, member] : kFields) rs.setField(QString::fromLatin1(field), a.*member);
}

}  // namespace agent_registry

// Built on the first call and alive until the program ends, so a form may hold the reference, as
// NewAgentSetup does.
const AgentRegistry& salesAgents() {
  static const AgentRegistry agents{
      QStringLiteral("agenti"),
      {QStringLiteral("provvigioni"), QStringLiteral("provviart")},
  };
  return agents;
}

const AgentRegistry& supplierAgents() {
  static const AgentRegistry agents{
      QStringLiteral("agentif"),
      {QStringLiteral("provvigionif"), QStringLiteral("provviartf")},
  };
  return agents;
}

QList<AgentListEntry> listAgents(db::Database& data, const AgentRegistry& agents) {
  QList<AgentListEntry> list;
  // The table name is one of the registries above, never typed.
  auto rs = db::Recordset::query(
      data, QStringLiteral("SELECT codage, dscagente FROM %1 ORDER BY dscagente, codage").arg(agents.table));
  for (; !rs.eof(); rs.moveNext()) {
    list.append({int32_t(rs.number(QStringLiteral("codage"))), rs.text(QStringLiteral("dscagente"))});
  }
  return list;
}

std::optional<AgentRecord> readAgent(db::Database& data, const AgentRegistry& agents, int32_t code) {
  auto rs = db::Recordset::table(data, agents.table, agent_registry::kKey);
  if (!rs.seek(code)) return std::nullopt;
  AgentRecord a;
  a.codage = code;
  for (const auto& [field, member] : agent_registry::kFields) a.*member = rs.text(QString::fromLatin1(field));
  return a;
}

std::optional<int32_t> nextAgentCode(db::Database& data, const AgentRegistry& agents) {
  // MAX over no rows is Null, which COALESCE turns into 0: codes 1, 2 and 7 give 8, an empty table
  // gives 1.
  const QVariant next = data.scalar(QStringLiteral("SELECT COALESCE(MAX(codage), 0) + 1 FROM %1").arg(agents.table));
  if (!next.isValid()) return std::nullopt;
  return int32_t(next.toLongLong());
}

AgentWrite updateAgent(db::Database& data, const AgentRegistry& agents, const AgentRecord& agent) {
  db::Transaction tx(data);
  auto rs = db::Recordset::table(data, agents.table, agent_registry::kKey);
  if (!rs.seek(agent.codage)) return AgentWrite::Missing;
  rs.edit();
  agent_registry::writeFields(rs, agent);
  if (!rs.update() || !tx.commit()) return AgentWrite::Failed;
  return AgentWrite::Written;
}

std::optional<int32_t> addAgent(db::Database& data, const AgentRegistry& agents, const AgentRecord& agent) {
  db::Transaction tx(data);
  int32_t code = agent.codage;
  auto rs = db::Recordset::table(data, agents.table, agent_registry::kKey);
  // With 8 proposed and saved by someone else meanwhile, the seek finds it and the highest code
  // plus one gives 9.
  if (code <= 0 || rs.seek(code)) {
    // No code proposed, or the proposed one went to another agent while the
    // form was open.
    const auto next = nextAgentCode(data, agents);
    if (!next) return std::nullopt;
    code = *next;
  }
  rs.addNew();
  rs.setField(QStringLiteral("codage"), code);
  agent_registry::writeFields(rs, agent);
  if (!rs.update() || !tx.commit()) return std::nullopt;
  return code;
}

AgentDeletion deleteAgent(db::Database& data, const AgentRegistry& agents, int32_t code) {
  db::Transaction tx(data);
  auto rs = db::Recordset::table(data, agents.table, agent_registry::kKey);
  if (!rs.seek(code)) return AgentDeletion::Missing;
  // An Unknown answer counts as a failure, not as unused, so an agent whose references could not
  // be checked is kept.
  switch (db::recordUse(data, agents.table, {code})) {
    case db::RecordUse::Used: return AgentDeletion::InUse;
    case db::RecordUse::Unknown: return AgentDeletion::Failed;
    case db::RecordUse::Unused: break;
  }
  if (!rs.remove()) return AgentDeletion::Failed;
  // A failed delete returns before the commit, so the agent's removal above is not committed
  // without that of its commissions.
  for (const QString& table : agents.commissionTables) {
    if (!data.exec(QStringLiteral("DELETE FROM %1 WHERE codage = ?").arg(table), {code})) return AgentDeletion::Failed;
  }
  return tx.commit() ? AgentDeletion::Deleted : AgentDeletion::Failed;
}

}  // namespace orva::master
