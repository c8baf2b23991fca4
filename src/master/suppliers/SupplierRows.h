#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>


namespace orva {
class GridModel;
}  // namespace orva

namespace orva::db {
class Database;
}

namespace orva::master {

// The supplier grids: the grid's eight columns (code, name, address, price
// list, VAT number, phone, agent, state) or the look-up's five (code, name,
// address, town, state).
enum class SupplierColumns { Grid, LookUp };

// The column a search starts from and orders by.
enum class SupplierOrder { Name, VatNumber, Address, Code };

// One condition at a time: none, the state, or "from the typed value on" in
// the order's column. Searches walk an index, so they stay instant on a
// large archive.
struct SupplierSearch {
  enum class Condition { None, State, From } condition = Condition::None;
  SupplierOrder order = SupplierOrder::Name;
  QVariant value;  // the state, or the typed text / code the rows start from
};

// Runs the search into the grid's model with its value bound. False when
// the archive is not open or the query failed; the grid is then empty.
bool loadSupplierRows(GridModel& model, db::Database* data, SupplierColumns columns,
                      const SupplierSearch& search);

struct SupplierKey {
  int32_t code = 0;
  QString name;
};
// "Codice" and "Descrizione" of a grid row; nothing when there is no such row.
std::optional<SupplierKey> supplierRowKey(const GridModel& model, int row);

}  // namespace orva::master
