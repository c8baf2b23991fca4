/*
 * Reads, adds, changes and deletes rows of agentif, each found by its numeric codage. Each of the
 * three writes opens its transaction before touching the table and reports success only after the
 * commit has succeeded; the other returns leave without committing. Adding and changing share
 * writeFields, so both store the same columns. Deleting also removes the agent's commission rows
 * from two other tables.
 */
#include "master/supplieragents/SupplierAgentStore.h"

#include "app/company/ArchiveTables.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva {

namespace supplier_agent_store {

const QString kTable = QStringLiteral("agentif");
const QString kKey = QStringLiteral("primary");

// Writes each column except codage, which addSupplierAgent sets itself and updateSupplierAgent
// leaves alone. Empty texts are written too, so the caller must pass a complete record and not
// just the changed fields. It belongs between addNew or edit and update.
void writeFields(db::Recordset& rs, const SupplierAgentRecord& a) {
  rs.setField(QStringLiteral("dscagente"), a.dscagente);
  rs.setField(QStringLiteral("codfis"), a.codfis);
  rs.setField(QStringLiteral("piva"), a.piva);
  rs.setField(QStringLiteral("indirizzo"), a.indirizzo);
  rs.setField(QStringLiteral("cap"), a.cap);
  rs.setField(QStringLiteral("citta"), a.citta);
  rs.setField(QStringLiteral("provincia"), a.provincia);
  rs.setField(QStringLiteral("note"), a.note);
  rs.setField(QStringLiteral("banca"), a.banca);
  rs.setField(QStringLiteral("abi"), a.abi);
  rs.setField(QStringLiteral("cab"), a.cab);
  rs.setField(QStringLiteral("cc"), a.cc);
  rs.setField(QStringLiteral("cin"), a.cin);
}

}  // namespace supplier_agent_store

int32_t nextSupplierAgentCode(db::Database& db) {
  // MAX over an empty table gives NULL, hence 1. With codes 1, 2 and 7 the next is 8; if 7 is
  // deleted first, the next is 3.
  const QVariant highest = db.scalar(QStringLiteral("SELECT MAX(codage) FROM agentif"));
  return highest.isNull() ? 1 : int32_t(highest.toLongLong() + 1);
}

// The record does not carry the code, so the caller has to keep it for a later update or deletion.
std::optional<SupplierAgentRecord> readSupplierAgent(db::Database& db, int32_t code) {
  auto rs = db::Recordset::table(db, supplier_agent_store::kTable, supplier_agent_store::kKey);
  if (!rs.seek(code)) return std::nullopt;
  SupplierAgentRecord a;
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

int32_t addSupplierAgent(db::Database& db, const SupplierAgentRecord& agent) {
  db::Transaction tx(db);
  // Taken inside the same transaction that adds the row; the caller learns the code from the
  // return value.
  const int32_t code = nextSupplierAgentCode(db);
  auto rs = db::Recordset::table(db, supplier_agent_store::kTable, supplier_agent_store::kKey);
  rs.addNew();
  rs.setField(QStringLiteral("codage"), code);
  supplier_agent_store::writeFields(rs, agent);
  // 0 stands for failure and cannot be confused with the first code given, which is 1.
  if (!rs.update() || !tx.commit()) return 0;
  return code;
}

SupplierAgentWrite updateSupplierAgent(db::Database& db, int32_t code, const SupplierAgentRecord& agent) {
  db::Transaction tx(db);
  auto rs = db::Recordset::table(db, supplier_agent_store::kTable, supplier_agent_store::kKey);
  // A missing row gets its own result, so the caller can tell an agent that is no longer there
  // from a write that failed.
  if (!rs.seek(code)) return SupplierAgentWrite::NoSuchAgent;
  rs.edit();
  supplier_agent_store::writeFields(rs, agent);
  if (!rs.update() || !tx.commit()) return SupplierAgentWrite::Refused;
  return SupplierAgentWrite::Written;
}

SupplierAgentDeletion deleteSupplierAgent(db::Database& db, int32_t code) {
  db::Transaction tx(db);
  auto rs = db::Recordset::table(db, supplier_agent_store::kTable, supplier_agent_store::kKey);
  if (!rs.seek(code)) return SupplierAgentDeletion::NoSuchAgent;
  // The supplier card names its supplier's agent; the supplier would be
  // left pointing at nobody (or at the next agent given this code).
  if (tableExists(db, QStringLiteral("fornitori")) &&
      db.scalar(QStringLiteral("SELECT COUNT(*) FROM fornitori WHERE agefor = ?"), {code}).toInt() > 0)
    return SupplierAgentDeletion::NamedBySupplier;
  // The chain stops at the first step that fails, and then nothing is committed. The commission
  // rows must go with the agent because a code can be given again: after agent 7, the highest, is
  // deleted with 6 below it, the next new agent is 7 and would take over the rows left behind.
  const bool done = rs.remove() &&
                    db.exec(QStringLiteral("DELETE FROM provvigionif WHERE codage = ?"), {code}) &&
                    db.exec(QStringLiteral("DELETE FROM provviartf WHERE codage = ?"), {code});
  if (!done || !tx.commit()) return SupplierAgentDeletion::Refused;
  return SupplierAgentDeletion::Deleted;
}

}  // namespace orva
