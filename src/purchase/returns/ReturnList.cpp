/*
 * Builds the query behind the list of supplier returns, narrowed by the filter's dates, numbers
 * and supplier and ordered by number.
 */
#include "purchase/returns/ReturnList.h"

namespace orva::purchase {

documents::ListQuery returnListQuery(const SupplierListFilter& filter) {
  documents::ListConditions c;
  // Year and company always apply, because a return's number is unique only within them, as the
  // primary key of `reste` shows.
  c.add("anno = ?", filter.year).add("codutente = ?", filter.company);
  c.dates(filter.from, filter.to, QStringLiteral("dataor")).numbers(filter.numberFrom, filter.numberTo);
  // The supplier stands in the customer field of the return's header.
  if (filter.supplier != 0) c.add("cliente = ?", filter.supplier);
  return c.query(QStringLiteral("SELECT dataor AS Data, numero AS Numero, dsccliente AS Fornitore, dscsede AS Sede, "
                                "totimp AS Imponibile, totiva AS Iva, totale AS Totale, tipodoc AS Tipo, anno, "
                                "codlis FROM reste"),
                 QStringLiteral(" ORDER BY numero"));
}

}  // namespace orva::purchase
