#pragma once

#include "items/pickgrids/ListPickGrid.h"
#include "items/pickgrids/OrderListPicks.h"

namespace orva::items {

// The supplier order's pick grid "Immissione Articoli  Ordine Fornitore
// 9/2012" (the order it was opened for), opened by the supplier
// order being entered ("Da Listino" of `ord02`) on the order, its
// supplier and the supplier's own purchase list: quantities against the
// stocked rows of that list that are the supplier's items become lines of
// the order, each written as the order's line editor writes the same item
// typed (the writer the order hands the grid, OrderListPicks.h), at the
// costs the editor proposes from the list, with no stock movement while
// the order is open. The grid then closes and brings the order back, told
// of the lines; a row the order's line check refuses is said in the
// order's words and nothing is written.
class art07i : public ListPickGrid, public OrderListPickTarget {
 public:
  explicit art07i(Context& ctx) : ListPickGrid(ctx, Kind::Inventory) {}

  using ListPickGrid::isOn;
  using ListPickGrid::openOn;
  void openOn(const OrderListPickOpening& opening) override;
  bool isOn(const OrderListPickOpening& opening) const override {
    return opening.order == order_.order && opening.list == order_.list && opening.supplier == order_.supplier;
  }
  // "Confermi ".
  void conferma() override;

 protected:
  QString supplier() const override { return order_.supplier; }

 private:
  OrderListPickOpening order_;
};

}  // namespace orva::items
