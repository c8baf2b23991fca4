/*
 * Builds the SQL of the invoice list and adds up its totals. All three public functions start from
 * conditionsOf(), so the list and its totals choose by the same bounds; a new bound belongs there.
 * Values are handed over apart from the SQL text, in the order of their placeholders.
 */
#include "sales/lists/InvoiceList.h"

#include <QStringList>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"

namespace orva::sales {

namespace invoice_list {

// Company, year, series and type are added unconditionally, even when 0 or blank. With customer
// 120 the party condition is "cliente = ?" bound to 120, or "codfat = ?" when byInvoiceTo is set;
// the name is then ignored.
documents::ListConditions conditionsOf(const InvoiceListFilter& f) {
  documents::ListConditions c;
  c.add("codutente = ?", f.company).add("anno = ?", f.year).add("codtipdoc = ?", f.series.trimmed());
  c.add("tipodoc = ?", f.type.trimmed()).dates(f.from, f.to).numbers(f.numberFrom, f.numberTo);
  // The customer code, when there is one, is the only party bound; "Raggr."
  // matches it against the invoice-to customer.
  if (f.customer != 0)
    c.add(f.byInvoiceTo ? "codfat = ?" : "cliente = ?", f.customer);
  else
    c.customer(0, f.customerName);
  return c;
}

}  // namespace invoice_list

ListQuery invoiceListConditions(const InvoiceListFilter& filter) {
  return invoice_list::conditionsOf(filter).query(QString(), QString());
}

ListQuery invoiceListQuery(const InvoiceListFilter& filter) {
  return invoice_list::conditionsOf(filter).query(
      QStringLiteral("SELECT dataor AS Data, numero AS Numero, dsccliente AS Cliente, dscsede AS Sede, "
                     "totimp AS Imponibile, totiva AS Iva, totale AS Totale, tipodoc AS Tipo, anno, fl1ts AS Stato, "
                     "codtipdoc AS Num, trxbloc AS Ann FROM fatte"),
      QStringLiteral(" ORDER BY numero"));
}

ListTotals invoiceListTotals(db::Database& data, const InvoiceListFilter& filter) {
  // The list shows an annulled invoice (with its mark); its totals leave it out.
  const ListQuery q = invoice_list::conditionsOf(filter).countedInvoices().query(
      QStringLiteral("SELECT COUNT(*) AS n, SUM(totimp) AS imp, SUM(totiva) AS iva, SUM(totale) AS tot FROM fatte"),
      QString());
  auto rs = db::Recordset::query(data, q.sql, q.params);
  ListTotals totals;
  // An aggregate without GROUP BY gives one row even when no invoice matches, with a count of 0
  // and null sums.
  if (rs.eof()) return totals;
  totals.documents = int(rs.number(QStringLiteral("n")));
  totals.taxable = rs.money(QStringLiteral("imp"));
  totals.vat = rs.money(QStringLiteral("iva"));
  totals.total = rs.money(QStringLiteral("tot"));
  return totals;
}

}  // namespace orva::sales
