/*
 * Builds the parameterised query of the inventory list from a filter, adding a condition for each
 * bound that is set.
 */
#include "stock/InventoryList.h"

#include "platform/format/ItalianDate.h"

namespace orva::stock {

InventoryListQuery inventoryListQuery(const InventoryListFilter& filter) {
  InventoryListQuery q;
  q.sql = QStringLiteral(
      "SELECT dataor AS Data, numero AS Numero, totimp AS Imponibile, totiva AS Iva, totale AS Totale, "
      "tipodoc AS Tipo, anno, regis AS Stato, cliente FROM invte WHERE anno = ? AND codutente = ?");
  q.params = {filter.year, filter.company};
  // Each bound adds its placeholder and its value together, keeping both in the same order. Year
  // 2024, company 1 and first number 10 give the parameters 2024, 1, 10. Bounds are inclusive.
  if (filter.fromDay != 0) q.sql += QStringLiteral(" AND dataor >= ?"), q.params << dateOfDayNumber(filter.fromDay);
  if (filter.toDay != 0) q.sql += QStringLiteral(" AND dataor <= ?"), q.params << dateOfDayNumber(filter.toDay);
  if (filter.first != 0) q.sql += QStringLiteral(" AND numero >= ?"), q.params << filter.first;
  if (filter.last != 0) q.sql += QStringLiteral(" AND numero <= ?"), q.params << filter.last;
  q.sql += QStringLiteral(" ORDER BY numero");
  return q;
}

}  // namespace orva::stock
