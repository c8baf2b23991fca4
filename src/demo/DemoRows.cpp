/*
 * Adds demo rows without overwriting what is already stored. Chart accounts, agents and
 * commissions are turned into field maps and pass through one insert that looks for the key first,
 * so a second run adds nothing twice. A batch stops at its first refused row; the rows added
 * before it are not undone here, which is left to the caller's transaction.
 */
#include "demo/DemoRows.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::admin {

// `key` serves only the lookup: its values follow the order of the index's columns, and `row` must
// carry the key fields again to have them stored. A row found counts as success even when its
// other fields differ.
bool addRowUnlessThere(db::Database& data, const QString& table, const QString& index, const QVariantList& key,
                       const QVariantMap& row) {
  auto rs = db::Recordset::table(data, table, index);
  if (rs.seek(key)) return true;
  rs.addNew();
  for (auto it = row.cbegin(); it != row.cend(); ++it) rs.setField(it.key(), it.value());
  return rs.update();
}

bool addDemoChartRows(db::Database& data, int company, std::span<const DemoChartRow> rows) {
  for (const DemoChartRow& r : rows) {
    const QVariantMap row{
        {QStringLiteral("codutente"), company},
        {QStringLiteral("gruppo"), r.group},
        {QStringLiteral("conto"), r.account},
        {QStringLiteral("sottoco"), r.subAccount},
        {QStringLiteral("stato"), QString::fromLatin1(r.level)},
        {QStringLiteral("clifo"), QString::fromLatin1(r.kind)},
        {QStringLiteral("descrizione"), demoText(r.description)},
    };
    // The level belongs to the key, so the same three numbers with levels "G" and "C" are two
    // rows.
    if (!addRowUnlessThere(data, QStringLiteral("pconti"), QStringLiteral("primary"),
                           {company, r.group, r.account, r.subAccount, QString::fromLatin1(r.level)}, row)) {
      return false;
    }
  }
  return true;
}

// The pair is written only while both fields are null or 0, then read back, so the answer is the
// pair in force. With 5/1 stored and 8/2 passed, 5/1 comes back; a half-filled 5/0 stays too.
std::optional<master::SubAccountPlace> addDemoPartyChart(db::Database& data, int company,
                                                         std::span<const DemoChartRow> rows, const QString& groupField,
                                                         const QString& accountField, int group, int account) {
  if (!addDemoChartRows(data, company, rows)) return std::nullopt;
  // Field names come from the callers' constants, never from data.
  if (!data.exec(QStringLiteral("UPDATE utenti SET %1 = ?, %2 = ? WHERE codutente = ? "
                                "AND COALESCE(%1, 0) = 0 AND COALESCE(%2, 0) = 0")
                     .arg(groupField, accountField),
                 {group, account, company}))
    return std::nullopt;
  const QString read = QStringLiteral("SELECT %1 FROM utenti WHERE codutente = ?");
  return master::SubAccountPlace{company, data.scalar(read.arg(groupField), {company}).toInt(),
                                 data.scalar(read.arg(accountField), {company}).toInt()};
}

QVariantMap addressFields(const DemoAddress& a) {
  return {{QStringLiteral("indirizzo"), demoText(a.street)},
          {QStringLiteral("cap"), QString::fromLatin1(a.postCode)},
          {QStringLiteral("citta"), demoText(a.town)},
          {QStringLiteral("provincia"), QString::fromLatin1(a.province)}};
}

bool addDemoAgents(db::Database& data, const QString& table, std::span<const DemoAgent> agents) {
  for (const DemoAgent& a : agents) {
    QVariantMap row = addressFields(a.address);
    row.insert(QStringLiteral("codage"), a.code);
    row.insert(QStringLiteral("dscagente"), demoText(a.name));
    if (!addRowUnlessThere(data, table, QStringLiteral("primary"), {a.code}, row)) return false;
  }
  return true;
}

bool addDemoCommissions(db::Database& data, const CommissionTables& tables, std::span<const DemoCommission> rows) {
  for (const DemoCommission& c : rows) {
    const QString list = QString::fromLatin1(c.list);
    auto agent = db::Recordset::table(data, QString::fromLatin1(tables.agents), QStringLiteral("primary"));
    auto lists = db::Recordset::table(data, QString::fromLatin1(tables.lists), QStringLiteral("codlis"));
    // A missing agent or list skips the commission without an error, so both must be added
    // beforehand. The seek also positions `lists` on the row whose description is copied below.
    if (!agent.seek(c.agent) || !lists.seek(list)) continue;
    const QVariantMap row{{QStringLiteral("codage"), c.agent},
                          {QStringLiteral("codlis"), list},
                          {QStringLiteral("dsclistino"), lists.text(QStringLiteral("dsclistino"))},
                          {QStringLiteral("provvi"), c.percent}};
    if (!addRowUnlessThere(data, QString::fromLatin1(tables.commissions), QStringLiteral("primary"), {c.agent, list},
                           row))
      return false;
  }
  return true;
}

}  // namespace orva::admin
