/*
 * Builds the queries that list and total one clerk's rows of `stati01`. `resultListSql` and
 * `resultListTotal` start from the same rows, but the total also leaves out annulled invoices
 * through `countedWorkRow`, which the totals of `stati02` use as well. The forms rely on both the
 * headings and the positions of the selected columns.
 */
#include "sales/lists/ResultLists.h"

#include "documents/DocumentStates.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::sales {

QString resultListSql(ResultList list) {
  const QString order = QStringLiteral(" FROM stati01 WHERE codcom = ? ORDER BY data, anno, numero, bns");
  switch (list) {
    case ResultList::SalesLines:
      return QStringLiteral(
                 "SELECT numero AS Numero, data AS Data, tipodoc AS Tipodoc, dsccliente AS Cliente, codart AS Codice, "
                 "desart AS Descrizione, qua AS Qua, przven AS Prezzo, valven AS Totale, ivart AS Iva, umart AS UM, "
                 "anno, bns, codtipdoc") +
             order;
    case ResultList::SalesDocuments:
      return QStringLiteral(
                 "SELECT numero AS Numero, data AS Data, tipodoc AS Tipodoc, cliente AS Cliente, "
                 "dsccliente AS Descrizione, dscsede AS Sede, totale AS Totale, anno, bns, codtipdoc") +
             order;
    case ResultList::PurchaseLines:
      return QStringLiteral(
                 "SELECT numfa AS Numdoc, datafa AS DataDoc, tipodoc AS Tipodoc, dsccliente AS Fornitore, "
                 "codart AS Codice, desart AS Descrizione, qua AS Qua, przven AS Costo, valven AS Totale, "
                 "ivart AS Iva, umart AS UM, anno, numero AS Numero, data AS Data") +
             order;
  }
  return {};
}

QString countedWorkRow(const QString& row, QVariantList& params) {
  // Bound to the placeholder inside the counted-invoice condition, so the fragment has to come
  // after every placeholder whose value is already in `params`. Only a matching `fatte` row that
  // fails the condition drops the work row; a row with no match there counts.
  params << documents::invoice_mark::kAnnulled;
  return QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM fatte f WHERE f.codutente = %1.codutente AND f.anno = %1.anno "
                        "AND f.numero = %1.numero AND f.codtipdoc = %1.codtipdoc AND f.tipodoc = %1.tipodoc AND NOT (%2))")
      .arg(row, documents::countedInvoiceCondition(QStringLiteral("f.")));
}

Currency resultListTotal(db::Database& data, ResultList list, int clerk) {
  QVariantList params{clerk};
  // For the line lists, the inner join also drops quantities whose type has no row in `tipodoc`.
  const QString sql =
      (list == ResultList::SalesDocuments
           ? QStringLiteral("SELECT SUM(s.totale) AS t FROM stati01 s WHERE s.codcom = ?")
           : QStringLiteral("SELECT SUM(s.qua) AS t FROM stati01 s JOIN tipodoc d ON d.coddoc = s.tipodoc "
                            "WHERE s.codcom = ? AND d.maga = 'SI'")) +
      countedWorkRow(QStringLiteral("s"), params);
  auto rs = db::Recordset::query(data, sql, params);
  return rs.eof() ? Currency() : rs.money(QStringLiteral("t"));
}

}  // namespace orva::sales
