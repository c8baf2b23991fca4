#pragma once

#include "items/pickgrids/ListPickGrid.h"

namespace orva::items {

// The sale pick grid "Immissione Vendita": quantities against the rows of the working
// sale list become lines of the customer order `nrdoc` of year `annolav` and
// company `codsoc`, counted as sold in the list rows; the order entry form
// `ven02` then loads afresh. The opener sets those and `lisatt`.
class art07 : public ListPickGrid {
 public:
  explicit art07(Context& ctx) : ListPickGrid(ctx, Kind::Sale) {}
};

}  // namespace orva::items
