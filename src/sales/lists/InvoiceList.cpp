#include "sales/lists/InvoiceList.h"

#include <QStringList>

#include "app/WorkingState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"

namespace orva::sales {

namespace invoice_list {

QString whereOf(const InvoiceListFilter& f, QVariantList* params) {
  QStringList where{QStringLiteral("codutente = ?"), QStringLiteral("anno = ?"), QStringLiteral("codtipdoc = ?"),
                    QStringLiteral("tipodoc = ?")};
  *params = {f.company, f.year, f.series.trimmed(), f.type.trimmed()};
  const auto add = [&where, params](const char* condition, const QVariant& value) {
    where << QString::fromLatin1(condition);
    *params << value;
  };
  if (f.from.isValid()) add("dataor >= ?", f.from.toString(Qt::ISODate));
  if (f.to.isValid()) add("dataor <= ?", f.to.toString(Qt::ISODate));
  if (f.numberFrom != 0) add("numero >= ?", f.numberFrom);
  if (f.numberTo != 0) add("numero <= ?", f.numberTo);
  if (f.customer != 0)
    add(f.byInvoiceTo ? "codfat = ?" : "cliente = ?", f.customer);
  else if (!f.customerName.trimmed().isEmpty())
    add("dsccliente = ?", f.customerName);
  return QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
}

}  // namespace invoice_list

InvoiceListFilter InvoiceListFilter::fromWorkingState(const WorkingState& ws) {
  InvoiceListFilter f;
  f.company = ws.codsoc;
  f.year = ws.annolav;
  f.series = ws.numsel.trimmed();
  f.type = ws.docsel.trimmed();
  f.from = ws.datini != 0 ? dateOfDayNumber(ws.datini) : QDate();
  f.to = ws.datfin != 0 ? dateOfDayNumber(ws.datfin) : QDate();
  f.numberFrom = ws.numini;
  f.numberTo = ws.numfin;
  f.customer = ws.clisel;
  f.byInvoiceTo = ws.clirag != "S";
  f.customerName = ws.dclisel.shown();
  return f;
}

ListQuery invoiceListConditions(const InvoiceListFilter& filter) {
  ListQuery q;
  q.sql = invoice_list::whereOf(filter, &q.params);
  return q;
}

ListQuery invoiceListQuery(const InvoiceListFilter& filter) {
  ListQuery q;
  q.sql = QStringLiteral(
              "SELECT dataor AS Data, numero AS Numero, dsccliente AS Cliente, dscsede AS Sede, totimp AS Imponibile, "
              "totiva AS Iva, totale AS Totale, tipodoc AS Tipo, anno, fl1ts AS Stato, codtipdoc AS Num, "
              "trxbloc AS Ann FROM fatte") +
          invoice_list::whereOf(filter, &q.params) + QStringLiteral(" ORDER BY numero");
  return q;
}

ListTotals invoiceListTotals(db::Database& data, const InvoiceListFilter& filter) {
  QVariantList params;
  const QString where = invoice_list::whereOf(filter, &params);
  auto rs = db::Recordset::query(
      data,
      QStringLiteral("SELECT COUNT(*) AS n, SUM(totimp) AS imp, SUM(totiva) AS iva, SUM(totale) AS tot FROM fatte") +
          where,
      params);
  ListTotals totals;
  if (rs.eof()) return totals;
  totals.documents = int(rs.number(QStringLiteral("n")));
  totals.taxable = rs.money(QStringLiteral("imp"));
  totals.vat = rs.money(QStringLiteral("iva"));
  totals.total = rs.money(QStringLiteral("tot"));
  return totals;
}

}  // namespace orva::sales
