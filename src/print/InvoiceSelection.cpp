#include "print/InvoiceSelection.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::print {

documents::ListQuery invoiceSelectionQuery(const InvoiceSelection& s) {
  documents::ListConditions where;
  where.add("codutente = ?", s.company).add("anno = ?", s.year);
  if (!s.type.trimmed().isEmpty()) where.add("tipodoc = ?", s.type.trimmed());
  // On each side a number bound takes the place of the date bound.
  if (s.fromNumber != 0) where.add("numero >= ?", s.fromNumber);
  else where.dates(s.fromDate, QDate());
  if (s.toNumber != 0) where.add("numero <= ?", s.toNumber);
  else where.dates(QDate(), s.toDate);
  if (s.customer != 0) where.add("cliente = ?", s.customer);
  // The series last, so that an invoice and a credit note of one number
  // always come in the same order.
  const QString order = s.order == InvoiceSelection::Order::ByPayment
                            ? QStringLiteral(" ORDER BY codpagamento, cliente, numero, codtipdoc")
                            : QStringLiteral(" ORDER BY numero, codtipdoc");
  return where.query(QStringLiteral("SELECT numero, codtipdoc FROM fatte"), order);
}

QList<documents::DocumentKey> selectedInvoices(db::Database& data, const InvoiceSelection& selection) {
  const documents::ListQuery query = invoiceSelectionQuery(selection);
  QList<documents::DocumentKey> keys;
  for (auto rs = db::Recordset::query(data, query.sql, query.params); !rs.eof(); rs.moveNext())
    keys << documents::DocumentKey{selection.company, selection.year, int32_t(rs.number(QStringLiteral("numero"))),
                                   rs.text(QStringLiteral("codtipdoc")).trimmed()};
  return keys;
}

}  // namespace orva::print
