/*
 * Reads sale list descriptions and stores or deletes an agent's commission per price list, keyed
 * by agent and list code. Both writers look the row up inside a transaction and report success
 * only once the commit has succeeded.
 */
#include "master/agents/AgentCommissions.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"

namespace orva::master {

namespace agent_commissions {

const QString kTable = QStringLiteral("provvigioni");
const QString kKey = QStringLiteral("primary");

}  // namespace agent_commissions

std::optional<QString> saleListDescription(db::Database& data, const QString& code) {
  auto rs = db::Recordset::table(data, QStringLiteral("listini"), QStringLiteral("codlis"));
  // No value means an unknown list code, which stays distinct from a list whose description is
  // empty.
  if (!rs.seek(code)) return std::nullopt;
  return rs.text(QStringLiteral("dsclistino"));
}

CommissionSave saveListCommission(db::Database& data, int32_t agent, const QString& list,
                                  const QString& description, const QString& percent) {
  using namespace agent_commissions;
  // Trimming serves only the blank test; the code is sought and stored with any spaces it came
  // with.
  if (list.trimmed().isEmpty()) return CommissionSave::NoList;
  const std::optional<double> value = parseNumber(percent);
  if (!value) return CommissionSave::NotNumeric;
  db::Transaction tx(data);
  auto rs = db::Recordset::table(data, kTable, kKey);
  // A second save for the same agent and list edits the existing row, so the key fields are set
  // only on a new one.
  if (rs.seek({agent, list})) {
    rs.edit();
  } else {
    rs.addNew();
    rs.setField(QStringLiteral("codage"), agent);
    rs.setField(QStringLiteral("codlis"), list);
  }
  rs.setField(QStringLiteral("dsclistino"), description);
  rs.setField(QStringLiteral("provvi"), *value);
  if (!rs.update() || !tx.commit()) return CommissionSave::Failed;
  return CommissionSave::Saved;
}

CommissionDeletion deleteListCommission(db::Database& data, int32_t agent, const QString& list) {
  using namespace agent_commissions;
  db::Transaction tx(data);
  auto rs = db::Recordset::table(data, kTable, kKey);
  if (!rs.seek({agent, list})) return CommissionDeletion::Missing;
  if (!rs.remove() || !tx.commit()) return CommissionDeletion::Failed;
  return CommissionDeletion::Deleted;
}

}  // namespace orva::master
