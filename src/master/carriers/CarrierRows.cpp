/*
 * Searches the carriers and copies the rows found into a grid model. The statement is joined from
 * a column list and a condition with its order, and the start value is bound, not written into the
 * text. Each column list begins with the code and the name, which carrierRowKey relies on when it
 * reads a chosen row back by position.
 */
#include "master/carriers/CarrierRows.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>

#include "platform/db/Database.h"
#include "platform/forms/FieldCaptions.h"

namespace orva::master {

namespace carrier_rows {

// The aliases come back as field names and pass through fieldHeading to become the grid's
// headings, so renaming one changes what the user sees.
QString selectList(CarrierColumns columns) {
  switch (columns) {
    case CarrierColumns::List:
      return QStringLiteral(
          "SELECT codtra AS Codice, dsctraspo AS Descrizione, indirizzo AS Indirizzo, cap AS Cap, citta AS \"Città\", "
          "codfis AS Cod_Fisca, piva AS P_Iva, telefono1 AS Telefono FROM trasportatori");
    case CarrierColumns::LookUpWide:
      return QStringLiteral(
          "SELECT codtra AS Codice, dsctraspo AS Descrizione, indirizzo AS Indirizzo, citta, cap FROM trasportatori");
    case CarrierColumns::LookUpNarrow:
      return QStringLiteral("SELECT codtra AS Codice, dsctraspo AS Descrizione, indirizzo AS Indirizzo FROM trasportatori");
  }
  return {};
}

// A search starts at the given value and runs to the end of its order: name "M" lists the names
// from "M" onward, not just those beginning with it.
QString condition(CarrierSearchBy by) {
  switch (by) {
    case CarrierSearchBy::All: return QStringLiteral(" ORDER BY dsctraspo");
    case CarrierSearchBy::Name: return QStringLiteral(" WHERE dsctraspo >= ? ORDER BY dsctraspo");
    case CarrierSearchBy::VatNumber: return QStringLiteral(" WHERE piva >= ? ORDER BY piva");
    case CarrierSearchBy::Address: return QStringLiteral(" WHERE indirizzo >= ? ORDER BY indirizzo");
    case CarrierSearchBy::Code: return QStringLiteral(" WHERE codtra >= ? ORDER BY codtra");
  }
  return {};
}

}  // namespace carrier_rows

// Filled into a plain model rather than a query grid: the carrier lists
// outlive a main-menu reload of the databases, and carriers are few.
void loadCarrierRows(QStandardItemModel& model, db::Database* data, const CarrierSearch& search) {
  // Cleared before the checks, so an early return leaves an empty grid and not the rows of the
  // previous search.
  model.clear();
  if (!data) return;
  QSqlQuery query(data->connection());
  query.setForwardOnly(true);
  if (!query.prepare(carrier_rows::selectList(search.columns) + carrier_rows::condition(search.by))) return;
  // The statement for `All` has no placeholder, so nothing may be bound to it.
  if (search.by != CarrierSearchBy::All) query.addBindValue(search.from);
  if (!query.exec()) return;
  // The headings come from the result's shape, so a search that finds no row still shows them.
  const QSqlRecord shape = query.record();
  QStringList headings;
  for (int c = 0; c < shape.count(); ++c) headings.append(fieldHeading(shape.fieldName(c)));
  model.setColumnCount(shape.count());
  model.setHorizontalHeaderLabels(headings);
  while (query.next()) {
    QList<QStandardItem*> row;
    for (int c = 0; c < shape.count(); ++c) {
      auto* item = new QStandardItem;
      item->setData(query.value(c), Qt::DisplayRole);
      item->setEditable(false);
      row.append(item);
    }
    model.appendRow(row);
  }
}

std::optional<CarrierKey> carrierRowKey(const QStandardItemModel& model, int row) {
  // Row -1, as an invalid model index gives it, yields nothing, and so does a row past the end.
  if (row < 0 || row >= model.rowCount()) return std::nullopt;
  return CarrierKey{int32_t(model.data(model.index(row, 0)).toLongLong()), model.data(model.index(row, 1)).toString()};
}

}  // namespace orva::master
