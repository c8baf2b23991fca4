#pragma once

#include "items/pickgrids/ListPickGrid.h"

namespace orva::items {

// The sale pick grid "Immissione Vendita  Ordine Cliente 5/2012" (the order
// it was opened for): quantities against the rows of the
// sale list the opening names become lines of the customer order it names,
// counted as sold in the list rows; the order entry form `ven02` then loads
// afresh on that order.
class art07 : public ListPickGrid {
 public:
  explicit art07(Context& ctx) : ListPickGrid(ctx, Kind::Sale) {}
};

}  // namespace orva::items
