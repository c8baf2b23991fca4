/*
 * Puts agent 1 on the demo counter-invoices that have none, then gives two commission tables a
 * rate for one item each, the items being looked up on stored document lines. The update has to
 * come first, because the query for the supplier item only accepts headers with agent 1. A failed
 * update or supplier rate ends the work with false before the sales rate is tried.
 */
#include "demo/DemoAgentTurnover.h"

#include "demo/DemoRows.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::admin {

namespace demo_agent_turnover {

// The first item line of `sql`'s documents, or nothing.
QString firstItem(db::Database& data, const QString& sql, const QVariantList& params) {
  // A null string stands for no match, which addItemRate then takes as nothing to write.
  auto rs = db::Recordset::query(data, sql, params);
  return rs.eof() ? QString() : rs.text(QStringLiteral("articoli"));
}

bool addItemRate(db::Database& data, const QString& table, int agent, const QString& list, const QString& item,
                 double percent) {
  // A blank item counts as done rather than failed, so a store without matching documents does not
  // turn the result false.
  if (item.trimmed().isEmpty()) return true;
  const QVariantMap row{{QStringLiteral("codage"), agent},   {QStringLiteral("codlis"), list},
                        {QStringLiteral("codart"), item},    {QStringLiteral("pro1"), percent},
                        {QStringLiteral("premi"), 0},        {QStringLiteral("pre1"), 0},
                        {QStringLiteral("pro2"), 0},         {QStringLiteral("pre2"), 0},
                        {QStringLiteral("pro3"), 0},         {QStringLiteral("pre3"), 0}};
  // The key values stand in the order agent, list, item, the same three the row holds.
  return addRowUnlessThere(data, table, QStringLiteral("primary"), {agent, list, item}, row);
}

}  // namespace demo_agent_turnover

bool addDemoAgentTurnover(db::Database& data, int company, int currentYear) {
  using namespace demo_agent_turnover;
  // Only headers with a null agent match, so a second run finds nothing left to change. The list
  // is overwritten together with the agent, whatever it held.
  if (!data.exec(QStringLiteral("UPDATE testaof SET agente = 1, codlis = '01' "
                                "WHERE codutente = ? AND anno = ? AND agente IS NULL"),
                 {company, currentYear}))
    return false;
  const QString supplierItem = firstItem(
      data,
      QStringLiteral("SELECT l.articoli FROM ordinif l JOIN testaof h ON l.codutente = h.codutente "
                     "AND l.bannoc = h.anno AND l.bnumer = h.numero WHERE h.codutente = ? AND h.anno = ? "
                     "AND h.agente = 1 AND l.tipmov = 'AR' ORDER BY h.numero, l.bns LIMIT 1"),
      {company, currentYear});
  QString saleItem, saleList;
  // Stays 0 when no sale is found, which the return below reads as no sales rate to write; the
  // query itself asks for agents above 0.
  int saleAgent = 0;
  {
    auto sale = db::Recordset::query(
        data,
        QStringLiteral("SELECT l.articoli, h.agente, h.codlis FROM fatmo l JOIN fatte h ON l.codute = h.codutente "
                       "AND l.bannoc = h.anno AND l.bnumer = h.numero AND l.codtipdoc = h.codtipdoc "
                       "WHERE h.codutente = ? AND h.anno = ? AND h.agente > 0 AND h.codlis <> '' "
                       "AND l.tipmov = 'AR' ORDER BY h.numero, l.bns LIMIT 1"),
        {company, currentYear});
    if (!sale.eof()) {
      saleItem = sale.text(QStringLiteral("articoli"));
      saleAgent = int(sale.number(QStringLiteral("agente")));
      saleList = sale.text(QStringLiteral("codlis"));
    }
  }
  // Agent 1 and list 01 repeat what the update has set on the headers.
  return addItemRate(data, QStringLiteral("provviartf"), 1, QStringLiteral("01"), supplierItem, 6) &&
         (saleAgent == 0 || addItemRate(data, QStringLiteral("provviart"), saleAgent, saleList, saleItem, 8));
}

}  // namespace orva::admin
