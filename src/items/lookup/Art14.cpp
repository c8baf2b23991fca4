/*
 * Stores the chosen row's code, description and EAN in the working state before the hand-off runs,
 * because dear() reads the code and EAN from there.
 */
#include "items/lookup/Art14.h"

#include "app/Context.h"
#include "items/lookup/ItemHandOff.h"

namespace orva::items {

Art14::Art14(Context& ctx) : ItemLookupForm(ctx, QStringLiteral("Art14"), ItemSearch::Kind::Documents) {}

void Art14::handOff(const ItemSearch::Row& row) {
  WorkingState& ws = ctx_.ws();
  ws.artsel = row.code;
  ws.dartsel = row.description;
  ws.eansel = row.ean;
  ItemHandOff(ctx_, answeredCallers(), openedDocument()).dear();
}

}  // namespace orva::items
