#include "sales/orders/OrderList.h"

#include <QStringList>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::sales {

namespace order_list {

// The conditions of the filter on the headers (`prefix` names the table in
// a join), in the order the list applies them, and their values.
QString whereOf(const OrderListFilter& f, const QString& prefix, QVariantList* params) {
  QStringList where{prefix + QStringLiteral("anno = ?"), prefix + QStringLiteral("codutente = ?")};
  *params = {f.year, f.company};
  const auto add = [&where, params, &prefix](const char* condition, const QVariant& value) {
    where << prefix + QString::fromLatin1(condition);
    *params << value;
  };
  if (!f.state.trimmed().isEmpty()) add("flagfa = ?", f.state.trimmed());
  if (f.from.isValid()) add("dataor >= ?", f.from.toString(Qt::ISODate));
  if (f.to.isValid()) add("dataor <= ?", f.to.toString(Qt::ISODate));
  if (f.numberFrom != 0) add("numero >= ?", f.numberFrom);
  if (f.numberTo != 0) add("numero <= ?", f.numberTo);
  if (f.customer != 0) add("cliente = ?", f.customer);
  if (!f.customerName.trimmed().isEmpty()) add("dsccliente = ?", f.customerName);
  return QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
}

}  // namespace order_list

OrderListQuery orderListQuery(const OrderListFilter& filter) {
  OrderListQuery q;
  q.sql = QStringLiteral(
              "SELECT anno AS Anno, dataor AS Data, numero AS Numero, cliente AS CodCli, dsccliente AS Ragsoc, "
              "dscsede AS Sede, flagfa AS stato, agente AS Agente, codlis FROM testa") +
          order_list::whereOf(filter, QString(), &q.params) + QStringLiteral(" ORDER BY numero");
  return q;
}

OrderListTotals orderListTotals(db::Database& data, const OrderListFilter& filter) {
  OrderListTotals totals;
  QVariantList params;
  const QString where = order_list::whereOf(filter, QString(), &params);
  totals.orders = data.scalar(QStringLiteral("SELECT COUNT(*) FROM testa") + where, params).toInt();
  QVariantList joined;
  const QString headers = order_list::whereOf(filter, QStringLiteral("t."), &joined);
  auto rs = db::Recordset::query(
      data,
      QStringLiteral("SELECT SUM(m.colli) AS parcels FROM testa t JOIN movimenti m ON m.codute = t.codutente AND "
                     "m.bannoc = t.anno AND m.bnumer = t.numero") +
          headers,
      joined);
  if (!rs.eof()) totals.parcels = rs.money(QStringLiteral("parcels"));
  return totals;
}

Currency orderPackages(db::Database& data, int company, int year, int32_t number) {
  return Currency::fromVariant(data.scalar(
      QStringLiteral("SELECT SUM(colli) FROM movimenti WHERE codute = ? AND bannoc = ? AND bnumer = ?"),
      {company, year, number}));
}

}  // namespace orva::sales
