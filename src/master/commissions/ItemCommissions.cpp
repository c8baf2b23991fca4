/*
 * Reads and writes an agent's per-item commission rows within a price list, in whichever table the
 * caller names. Save, add, delete and single-field change share one pattern: open a transaction,
 * find the row by agent, list and item, write, and commit only if the write succeeded. Nothing is
 * remembered between calls. The item description look-up stands apart, reading the item archive by
 * key with no transaction.
 */
#include "master/commissions/ItemCommissions.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/types/FixedText.h"

namespace orva {

namespace item_commissions {

// The table name is one of the two constants of the header, never typed.
QString itemRow(const QString& table) {
  // The callers bind agent, list and item in exactly this order.
  return QStringLiteral("SELECT * FROM %1 WHERE codage = ? AND codlis = ? AND codart = ?").arg(table);
}

// Searches and writes both pass through here, so a short code finds the row it was stored under:
// "AB12" becomes those four characters and eleven blanks.
QString itemCode(const QString& item) { return FixedText<15>(item).str(); }

}  // namespace item_commissions

bool saveItemCommission(db::Database& db, const QString& table, int32_t agent, const QString& list,
                        const QString& listDescription, const QString& item, const ItemCommission& a) {
  const QString code = item_commissions::itemCode(item);
  db::Transaction tx(db);
  auto rs = db::Recordset::query(db, item_commissions::itemRow(table), {agent, list, code});
  // The key fields are set only on a new row; an existing one keeps its key and has just the
  // fields below rewritten.
  if (rs.eof()) {
    rs.addNew();
    rs.setField(QStringLiteral("codage"), agent);
    rs.setField(QStringLiteral("codlis"), list);
    rs.setField(QStringLiteral("codart"), code);
  } else {
    rs.edit();
  }
  rs.setField(QStringLiteral("dsclistino"), listDescription);
  rs.setField(QStringLiteral("desart"), a.desart);
  rs.setField(QStringLiteral("premi"), a.premi);
  rs.setField(QStringLiteral("pro1"), a.pro1);
  rs.setField(QStringLiteral("pre1"), a.pre1);
  rs.setField(QStringLiteral("pro2"), a.pro2);
  rs.setField(QStringLiteral("pre2"), a.pre2);
  rs.setField(QStringLiteral("pro3"), a.pro3);
  rs.setField(QStringLiteral("pre3"), a.pre3);
  // The commit is tried only after a successful update, and either one failing gives false.
  return rs.update() && tx.commit();
}

ItemCommissionAdd addItemCommission(db::Database& db, const QString& table, int32_t agent, const QString& list,
                                    const QString& listDescription, const QString& item,
                                    const QString& description) {
  const QString code = item_commissions::itemCode(item);
  db::Transaction tx(db);
  auto rs = db::Recordset::query(db, item_commissions::itemRow(table), {agent, list, code});
  // Returns before any write, so the amounts already typed for the item survive.
  if (!rs.eof()) return ItemCommissionAdd::Taken;
  rs.addNew();
  rs.setField(QStringLiteral("codage"), agent);
  rs.setField(QStringLiteral("codlis"), list);
  rs.setField(QStringLiteral("codart"), code);
  rs.setField(QStringLiteral("dsclistino"), listDescription);
  rs.setField(QStringLiteral("desart"), description);
  return rs.update() && tx.commit() ? ItemCommissionAdd::Added : ItemCommissionAdd::Failed;
}

bool deleteItemCommission(db::Database& db, const QString& table, int32_t agent, const QString& list,
                          const QString& item) {
  db::Transaction tx(db);
  auto rs = db::Recordset::query(db, item_commissions::itemRow(table),
                                 {agent, list, item_commissions::itemCode(item)});
  // A missing row and a refused deletion both come back as false.
  if (rs.eof()) return false;
  return rs.remove() && tx.commit();
}

bool setItemCommissionField(db::Database& db, const QString& table, int32_t agent, const QString& list,
                            const QString& item, const QString& field, std::optional<double> value) {
  db::Transaction tx(db);
  auto rs = db::Recordset::query(db, item_commissions::itemRow(table),
                                 {agent, list, item_commissions::itemCode(item)});
  if (rs.eof()) return false;
  rs.edit();
  // An invalid QVariant stores no value, which stays distinct from a typed zero: nullopt empties
  // the field, 0.0 writes 0.
  rs.setField(field, value ? QVariant(*value) : QVariant());
  return rs.update() && tx.commit();
}

std::optional<QString> commissionItemDescription(db::Database& db, const QString& item) {
  auto rs = db::Recordset::table(db, QStringLiteral("articoli"), QStringLiteral("primary"));
  if (!rs.seek(item_commissions::itemCode(item))) return std::nullopt;
  return rs.text(QStringLiteral("desart"));
}

}  // namespace orva
