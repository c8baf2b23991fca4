/*
 * Stores the chosen row in the working state, and also keeps the grid's description in `dessel`,
 * which the range hand-off receives as an argument.
 */
#include "items/lookup/Art14b.h"

#include "app/Context.h"
#include "items/lookup/RangeItemHandOff.h"

namespace orva::items {

Art14b::Art14b(Context& ctx) : ItemLookupForm(ctx, QStringLiteral("Art14b"), ItemSearch::Kind::RangeEnd) {}

void Art14b::handOff(const ItemSearch::Row& row) {
  WorkingState& ws = ctx_.ws();
  ws.artsel = row.code;
  dessel = row.description;
  ws.eansel = row.ean;
  RangeItemHandOff(ctx_, answeredCallers()).dear(dessel);
}

}  // namespace orva::items
