/*
 * Keeps one commission percentage per agent and price list, for either kind of agent. A
 * ListCommissions value supplies the tables and the way the percentage is read, so the same
 * look-up, save and delete code serves both kinds. Save and delete seek the row by agent and list
 * inside a transaction, and report the outcome as a code instead of showing anything.
 */
#include "master/commissions/ListCommissions.h"

#include "master/commissions/CommissionAmounts.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"

namespace orva::master {

namespace list_commissions {

const QString kKey = QStringLiteral("primary");

}  // namespace list_commissions

const ListCommissions& saleListCommissions() {
  // Built on the first call and kept until the program ends, so forms may hold the returned
  // reference.
  static const ListCommissions kind{QStringLiteral("provvigioni"), QStringLiteral("listini"), &parseNumber};
  return kind;
}

const ListCommissions& supplierListCommissions() {
  static const ListCommissions kind{QStringLiteral("provvigionif"), QStringLiteral("fistini"), &commissionAmount};
  return kind;
}

std::optional<QString> listDescription(db::Database& data, const ListCommissions& kind, const QString& code) {
  auto rs = db::Recordset::table(data, kind.listHeaders, QStringLiteral("codlis"));
  if (!rs.seek(code)) return std::nullopt;
  return rs.text(QStringLiteral("dsclistino"));
}

CommissionSave saveListCommission(db::Database& data, const ListCommissions& kind, int32_t agent,
                                  const QString& list, const QString& description, const QString& percent) {
  // Both input checks come before the transaction: a blank list or an unreadable percentage
  // returns with the table untouched.
  if (list.trimmed().isEmpty()) return CommissionSave::NoList;
  const std::optional<double> value = kind.percent(percent);
  if (!value) return CommissionSave::NotNumeric;
  db::Transaction tx(data);
  auto rs = db::Recordset::table(data, kind.table, list_commissions::kKey);
  // The key is written only when the seek finds nothing; saving 5 and then 7 for the same agent
  // and list leaves one row holding 7.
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

CommissionDeletion deleteListCommission(db::Database& data, const ListCommissions& kind, int32_t agent,
                                        const QString& list) {
  db::Transaction tx(data);
  auto rs = db::Recordset::table(data, kind.table, list_commissions::kKey);
  // Missing is told apart from Failed so that the caller can stay silent about a row that was not
  // there.
  if (!rs.seek({agent, list})) return CommissionDeletion::Missing;
  if (!rs.remove() || !tx.commit()) return CommissionDeletion::Failed;
  return CommissionDeletion::Deleted;
}

}  // namespace orva::master
