#include "sales/lists/ResultLists.h"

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

Currency resultListTotal(db::Database& data, ResultList list, int clerk) {
  const QString sql =
      list == ResultList::SalesDocuments
          ? QStringLiteral("SELECT SUM(totale) AS t FROM stati01 WHERE codcom = ?")
          : QStringLiteral("SELECT SUM(s.qua) AS t FROM stati01 s JOIN tipodoc d ON d.coddoc = s.tipodoc "
                           "WHERE s.codcom = ? AND d.maga = 'SI'");
  auto rs = db::Recordset::query(data, sql, {clerk});
  return rs.eof() ? Currency() : rs.money(QStringLiteral("t"));
}

}  // namespace orva::sales
