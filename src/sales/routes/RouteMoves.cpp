/*
 * Moves a customer between routes by rewriting the agent on its card, its sites and its route rows
 * in one transaction.
 */
#include "sales/routes/RouteMoves.h"

#include "platform/db/Database.h"

namespace orva::sales {

bool moveCustomerToRoute(db::Database& data, int32_t customer, int32_t from, int32_t to, int* moved) {
  // Counted before the update, since afterwards no row matches the old route; the caller receives
  // the count only once the commit has succeeded.
  const int rows =
      data.scalar(QStringLiteral("SELECT COUNT(*) FROM sgiro WHERE agente = ? AND codcliente = ?"), {from, customer})
          .toInt();
  db::Transaction tx(data);
  if (!data.exec(QStringLiteral("UPDATE clienti SET agente = ? WHERE codcliente = ?"), {to, customer}) ||
      !data.exec(QStringLiteral("UPDATE sedi SET agente = ? WHERE codcliente = ? AND agente = ?"), {to, customer, from}) ||
      !data.exec(QStringLiteral("UPDATE sgiro SET agente = ? WHERE agente = ? AND codcliente = ?"), {to, from, customer}) ||
      !tx.commit())
    return false;
  if (moved) *moved = rows;
  return true;
}

}  // namespace orva::sales
