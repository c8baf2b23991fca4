/*
 * Turns the filters of a deferred invoicing selection into one query on `bolte` and loads the
 * matching notes still to invoice into memory. The SQL text and its bound values grow together,
 * filter by filter, and the rows come back in the order that later decides how notes group into
 * invoices.
 */
#include "sales/deferred/DeferredSelection.h"

#include "documents/DocumentStates.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"

namespace orva::sales {

// Series and date go in through one arg() call, so a percent sign inside the series is not taken
// for a placeholder.
QString SelectedNote::label() const {
  return QStringLiteral("%1/%2 del %3").arg(number).arg(series, formatDate(date));
}

std::vector<SelectedNote> selectNotes(db::Database& data, const DeferredSelection& selection) {
  QString sql = QStringLiteral(
      "SELECT codutente, anno, numero, codtipdoc, dataor, cliente, dsccliente, codsede, dscsede, tipodoc, regis, "
      "commesso, codlis, agente, codpagamento FROM bolte WHERE codutente = ? AND flagfa = ?");
  // Values bind by position: each condition added below must append its value in the same step.
  QVariantList params{selection.company, documents::state::kToInvoice};
  if (!selection.series.isEmpty()) {
    sql += QStringLiteral(" AND codtipdoc = ?");
    params << selection.series;
  }
  // Both date bounds are inclusive, and an invalid date leaves that side open.
  if (selection.from.isValid()) {
    sql += QStringLiteral(" AND dataor >= ?");
    params << selection.from.toString(Qt::ISODate);
  }
  if (selection.to.isValid()) {
    sql += QStringLiteral(" AND dataor <= ?");
    params << selection.to.toString(Qt::ISODate);
  }
  // Zero means no filter, here and for the site.
  if (selection.customer != 0) {
    sql += QStringLiteral(" AND cliente = ?");
    params << selection.customer;
  }
  if (selection.site != 0) {
    sql += QStringLiteral(" AND codsede = ?");
    params << selection.site;
  }
  // A group is a run of consecutive notes of one customer, so customers 5, 7, 5 in number order
  // make three groups, but two when sorted by customer.
  sql += selection.byCustomer ? QStringLiteral(" ORDER BY cliente, codsede, anno, numero")
                              : QStringLiteral(" ORDER BY anno, numero");
  std::vector<SelectedNote> notes;
  auto rs = db::Recordset::query(data, sql, params);
  for (; !rs.eof(); rs.moveNext()) {
    SelectedNote n;
    n.company = int(rs.number(QStringLiteral("codutente")));
    n.year = int(rs.number(QStringLiteral("anno")));
    n.number = int32_t(rs.number(QStringLiteral("numero")));
    n.series = rs.text(QStringLiteral("codtipdoc"));
    n.date = rs.date(QStringLiteral("dataor"));
    n.customer = int32_t(rs.number(QStringLiteral("cliente")));
    n.customerName = rs.text(QStringLiteral("dsccliente"));
    n.site = int(rs.number(QStringLiteral("codsede")));
    n.siteName = rs.text(QStringLiteral("dscsede"));
    n.documentType = rs.text(QStringLiteral("tipodoc"));
    n.regis = rs.field(QStringLiteral("regis"));
    n.commesso = rs.field(QStringLiteral("commesso"));
    n.codlis = rs.field(QStringLiteral("codlis"));
    n.agente = rs.field(QStringLiteral("agente"));
    n.codpagamento = rs.field(QStringLiteral("codpagamento"));
    notes.push_back(std::move(n));
  }
  return notes;
}

}  // namespace orva::sales
