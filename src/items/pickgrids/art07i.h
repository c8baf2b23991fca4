#pragma once

#include "items/pickgrids/ListPickGrid.h"

namespace orva::items {

// The inventory pick grid "Immissione Inventario": quantities against the stocked
// rows of the working sale list become lines of the supplier order `nrdoc`
// of year `annolav` and company `codsoc`, valued at the list price, with no
// stock movement; the supplier-order entry form `ord02` then loads afresh.
// The opener sets those and `lisatt`.
class art07i : public ListPickGrid {
 public:
  explicit art07i(Context& ctx) : ListPickGrid(ctx, Kind::Inventory) {}
};

}  // namespace orva::items
