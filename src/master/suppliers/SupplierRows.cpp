/*
 * Fills the supplier grids and reads the key of a row back from them. A search becomes one SELECT
 * with at most one condition, always ordered by the column the search names. Column names come
 * from fixed texts and the searched value is bound as a parameter.
 */
#include "master/suppliers/SupplierRows.h"


#include "platform/forms/QueryGrid.h"

namespace orva::master {

namespace supplier_rows {

// Both column sets must keep the aliases Codice and Descrizione, because supplierRowKey() finds
// its values by those names.
QString selectList(SupplierColumns columns) {
  if (columns == SupplierColumns::LookUp) {
    return QStringLiteral(
        "SELECT codfornitore AS Codice, dscfornitore AS Descrizione, indirizzo AS Indirizzo, citta, "
        "stato AS \"Località\" FROM fornitori");
  }
  return QStringLiteral(
      "SELECT codfornitore AS Codice, dscfornitore AS Descrizione, indirizzo AS Indirizzo, codlif AS Listino, "
      "piva AS P_Iva, telefono1 AS Telefono, agefor AS Agente, stato FROM fornitori");
}

QString column(SupplierOrder order) {
  switch (order) {
    case SupplierOrder::Name: return QStringLiteral("dscfornitore");
    case SupplierOrder::VatNumber: return QStringLiteral("piva");
    case SupplierOrder::Address: return QStringLiteral("indirizzo");
    case SupplierOrder::Code: return QStringLiteral("codfornitore");
  }
  return {};
}

}  // namespace supplier_rows

bool loadSupplierRows(GridModel& model, db::Database* data, SupplierColumns columns,
                      const SupplierSearch& search) {
  using supplier_rows::column;
  QString sql = supplier_rows::selectList(columns);
  QVariantList params;
  switch (search.condition) {
    case SupplierSearch::Condition::None: break;
    // The state only filters; the rows are still ordered by the column in search.order.
    case SupplierSearch::Condition::State:
      sql += QStringLiteral(" WHERE stato = ?");
      params.append(search.value);
      break;
    case SupplierSearch::Condition::From:
      // The same column serves the condition and the ordering. A search by VAT number from "02" on
      // becomes WHERE piva >= ? ORDER BY piva, with "02" bound.
      sql += QStringLiteral(" WHERE %1 >= ?").arg(column(search.order));
      params.append(search.value);
      break;
  }
  sql += QStringLiteral(" ORDER BY %1").arg(column(search.order));
  return reloadGrid(model, data, sql, params);
}

std::optional<SupplierKey> supplierRowKey(const GridModel& model, int row) {
  const QVariant code = gridValue(model, row, QStringLiteral("Codice"));
  if (!code.isValid()) return std::nullopt;
  // The code is narrowed to 32 bits, and a value that is not a number would give code 0.
  return SupplierKey{int32_t(code.toLongLong()), gridValue(model, row, QStringLiteral("Descrizione")).toString()};
}

}  // namespace orva::master
