#pragma once

#include <optional>

#include "documents/DocumentTables.h"
#include "platform/forms/QueryGrid.h"
#include "purchase/lists/SupplierListForm.h"
#include "purchase/lists/SupplierOrderEntry.h"

namespace orva {

class Context;

namespace purchase {

// The supplier orders' rows: an order checked by hand (`stato` "C") bold on
// light green, a fulfilled one ("E") bold on red, every cell of the row.
class SupplierOrderRows : public GridModel {
 public:
  using GridModel::GridModel;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// "Gestione Ordini a Fornitori", the list: the supplier orders the
// selection `ord03` chose, by year and number. A click on a row takes its
// order; "Gestione ", Enter and a double click open it in the order form of
// the company's layout (SupplierOrderEntry), in front of the list; "Stampa"
// opens the order print form `prt15` on it.
class ord05 : public SupplierListForm {
 public:
  explicit ord05(Context& ctx);

  // The order of row `row` opened as `by` says; the refusal when the row
  // holds no order.
  void openOrder(int row, OrderOpening by);
  void openRow(int row) override { openOrder(row, OrderOpening::Grid); }
  // A click: the row's order becomes the one worked on, nothing opens.
  void rowClicked(int row);
  // "Stampa": the print form of the current row's order.
  void stampa();

 protected:
  void onLoad() override;

 private:
  // The order of row `row` (company, year, number), its date and number
  // left as the last chosen (`datadoc`, the print range `nrdal`/`nral`);
  // none, after the message, when the row has no order.
  std::optional<documents::DocumentKey> takeOrder(int row);
};

}  // namespace purchase
}  // namespace orva
