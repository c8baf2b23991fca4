/*
 * Keeps the sales agents in the `agenti` table: lists, reads, numbers, adds, rewrites and deletes
 * them. Values go from the row to an AgentRecord in readAgent and back through boxFields, so both
 * must name the same fields. Adding, rewriting and deleting run in a transaction and report
 * success only after the commit. Deleting first searches the tables that name an agent through
 * findReference, then removes the agent and its commissions together.
 */
#include "master/agents/AgentStore.h"

#include "master/agents/ReferenceCheck.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::master {

namespace agent_store {

const QString kTable = QStringLiteral("agenti");
const QString kKey = QStringLiteral("primary");

// The fields written from the boxes, with their values in `a`.
QList<std::pair<QString, QString>> boxFields(const AgentRecord& a) {
  // A field left out here would be read into the record but not written back, and a save would
  // keep the old value in the row. The code is not in the list, because addAgent sets it itself
  // and updateAgent must not change it.
  return {
      {QStringLiteral("dscagente"), a.dscagente}, {QStringLiteral("codfis"), a.codfis},
      {QStringLiteral("piva"), a.piva},           {QStringLiteral("indirizzo"), a.indirizzo},
      {QStringLiteral("cap"), a.cap},             {QStringLiteral("citta"), a.citta},
      {QStringLiteral("provincia"), a.provincia}, {QStringLiteral("note"), a.note},
      {QStringLiteral("banca"), a.banca},         {QStringLiteral("abi"), a.abi},
      {QStringLiteral("cab"), a.cab},             {QStringLiteral("cc"), a.cc},
      {QStringLiteral("cin"), a.cin},
  };
}

// Needs a row already opened by edit or addNew; nothing is stored until the caller's update and
// commit.
void setBoxFields(db::Recordset& rs, const AgentRecord& a) {
  for (const auto& [field, value] : boxFields(a)) rs.setField(field, value);
}

// Where customers, sites and documents name an agent.
const QList<ReferencePlace>& agentReferences() {
  // The empty third member is the condition, so a row counts as a use whenever its `agente` holds
  // the code.
  static const QList<ReferencePlace> places{
      {QStringLiteral("clienti"), QStringLiteral("agente"), {}},
      {QStringLiteral("sedi"), QStringLiteral("agente"), {}},
      {QStringLiteral("bolte"), QStringLiteral("agente"), {}},
      {QStringLiteral("fatte"), QStringLiteral("agente"), {}},
      {QStringLiteral("testa"), QStringLiteral("agente"), {}},
      {QStringLiteral("ddctes"), QStringLiteral("agente"), {}},
      {QStringLiteral("vente"), QStringLiteral("agente"), {}},
      {QStringLiteral("ventet"), QStringLiteral("agente"), {}},
      {QStringLiteral("invte"), QStringLiteral("agente"), {}},
  };
  return places;
}

}  // namespace agent_store

QList<AgentListEntry> agentList(db::Database& data) {
  QList<AgentListEntry> list;
  // The code as second sort key keeps agents of the same name in a fixed order.
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT codage, dscagente FROM agenti ORDER BY dscagente, codage"));
  for (; !rs.eof(); rs.moveNext()) {
    list.append({int32_t(rs.number(QStringLiteral("codage"))), rs.text(QStringLiteral("dscagente"))});
  }
  return list;
}

std::optional<AgentRecord> readAgent(db::Database& data, int32_t code) {
  using namespace agent_store;
  auto rs = db::Recordset::table(data, kTable, kKey);
  if (!rs.seek(code)) return std::nullopt;
  AgentRecord a;
  a.codage = code;
  a.dscagente = rs.text(QStringLiteral("dscagente"));
  a.codfis = rs.text(QStringLiteral("codfis"));
  a.piva = rs.text(QStringLiteral("piva"));
  a.indirizzo = rs.text(QStringLiteral("indirizzo"));
  a.cap = rs.text(QStringLiteral("cap"));
  a.citta = rs.text(QStringLiteral("citta"));
  a.provincia = rs.text(QStringLiteral("provincia"));
  a.note = rs.text(QStringLiteral("note"));
  a.banca = rs.text(QStringLiteral("banca"));
  a.abi = rs.text(QStringLiteral("abi"));
  a.cab = rs.text(QStringLiteral("cab"));
  a.cc = rs.text(QStringLiteral("cc"));
  a.cin = rs.text(QStringLiteral("cin"));
  return a;
}

std::optional<int32_t> nextAgentCode(db::Database& data) {
  // Codes 3 and 5 give 6, not the free 4; with no rows MAX is Null, COALESCE makes it 0 and the
  // result is 1.
  const QVariant next = data.scalar(QStringLiteral("SELECT COALESCE(MAX(codage), 0) + 1 FROM agenti"));
  if (!next.isValid()) return std::nullopt;
  return int32_t(next.toLongLong());
}

AgentWrite updateAgent(db::Database& data, const AgentRecord& agent) {
  using namespace agent_store;
  db::Transaction tx(data);
  auto rs = db::Recordset::table(data, kTable, kKey);
  if (!rs.seek(agent.codage)) return AgentWrite::Missing;
  rs.edit();
  setBoxFields(rs, agent);
  if (!rs.update() || !tx.commit()) return AgentWrite::Failed;
  return AgentWrite::Written;
}

std::optional<int32_t> addAgent(db::Database& data, const AgentRecord& agent) {
  using namespace agent_store;
  db::Transaction tx(data);
  int32_t code = agent.codage;
  auto rs = db::Recordset::table(data, kTable, kKey);
  // A code of 0 or below means none was proposed. With 6 proposed and taken meanwhile, the highest
  // code is at least 6, so the agent gets 7 or more.
  if (code <= 0 || rs.seek(code)) {
    // The proposed code went to another agent while the form was open.
    const auto next = nextAgentCode(data);
    if (!next) return std::nullopt;
    code = *next;
  }
  rs.addNew();
  rs.setField(QStringLiteral("codage"), code);
  setBoxFields(rs, agent);
  if (!rs.update() || !tx.commit()) return std::nullopt;
  return code;
}

AgentDeletion deleteAgent(db::Database& data, int32_t code) {
  using namespace agent_store;
  db::Transaction tx(data);
  // The references are searched before the agent's own row, so a code still named by a customer
  // gives InUse even when its agent is gone. A search that could not be made gives Failed, and
  // nothing is removed.
  switch (findReference(data, agentReferences(), code)) {
    case ReferenceResult::Used: return AgentDeletion::InUse;
    case ReferenceResult::Failed: return AgentDeletion::Failed;
    case ReferenceResult::Unused: break;
  }
  auto rs = db::Recordset::table(data, kTable, kKey);
  if (!rs.seek(code)) return AgentDeletion::Missing;
  // Removes the row the seek stopped at, so the seek has to succeed first.
  if (!rs.remove()) return AgentDeletion::Failed;
  // Its commissions belong to it alone.
  if (!data.exec(QStringLiteral("DELETE FROM provvigioni WHERE codage = ?"), {code}) ||
      !data.exec(QStringLiteral("DELETE FROM provviart WHERE codage = ?"), {code}) || !tx.commit()) {
    return AgentDeletion::Failed;
  }
  return AgentDeletion::Deleted;
}

}  // namespace orva::master
