/*
 * Builds the order list's query and its totals from one filter. The list, the order count and the
 * package sum take their conditions from the same function, so they cover the same selection of
 * headers; the package sum of a single order goes by its key alone.
 */
#include "sales/orders/OrderList.h"

#include <QStringList>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::sales {

namespace order_list {

// The conditions of the filter on the headers (`prefix` names the table in
// a join), in the order the list applies them.
documents::ListConditions conditionsOf(const OrderListFilter& f, const QString& prefix) {
  documents::ListConditions c(prefix);
  // Year and company always apply, even when 0, unlike the optional bounds that follow.
  c.add("anno = ?", f.year).add("codutente = ?", f.company);
  if (!f.state.trimmed().isEmpty()) c.add("flagfa = ?", f.state.trimmed());
  c.dates(f.from, f.to).numbers(f.numberFrom, f.numberTo).customer(f.customer, f.customerName);
  return c;
}

}  // namespace order_list

OrderListQuery orderListQuery(const OrderListFilter& filter) {
  return order_list::conditionsOf(filter, QString())
      .query(QStringLiteral("SELECT anno AS Anno, dataor AS Data, numero AS Numero, cliente AS CodCli, "
                            "dsccliente AS Ragsoc, dscsede AS Sede, flagfa AS stato, agente AS Agente, codlis FROM testa"),
             QStringLiteral(" ORDER BY numero"));
}

OrderListTotals orderListTotals(db::Database& data, const OrderListFilter& filter) {
  OrderListTotals totals;
  // Counted on the headers alone: in the join below, an order of three lines would count three
  // times and one without lines not at all.
  const OrderListQuery count =
      order_list::conditionsOf(filter, QString()).query(QStringLiteral("SELECT COUNT(*) FROM testa"), QString());
  totals.orders = data.scalar(count.sql, count.params).toInt();
  const OrderListQuery parcels = order_list::conditionsOf(filter, QStringLiteral("t.")).query(
      QStringLiteral("SELECT SUM(m.colli) AS parcels FROM testa t JOIN movimenti m ON m.codute = t.codutente AND "
                     "m.bannoc = t.anno AND m.bnumer = t.numero"),
      QString());
  auto rs = db::Recordset::query(data, parcels.sql, parcels.params);
  // A sum without grouping returns one row even when no line matches, and its value is then Null.
  if (!rs.eof()) totals.parcels = rs.money(QStringLiteral("parcels"));
  return totals;
}

Currency orderPackages(db::Database& data, int company, int year, int32_t number) {
  return Currency::fromVariant(data.scalar(
      QStringLiteral("SELECT SUM(colli) FROM movimenti WHERE codute = ? AND bannoc = ? AND bnumer = ?"),
      {company, year, number}));
}

}  // namespace orva::sales
