#include "items/pickgrids/art07i.h"

#include "documents/DocumentChange.h"
#include "items/pickgrids/PickGridParts.h"
#include "items/pickgrids/PickMessages.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/InPlaceGrid.h"

namespace orva::items {

void art07i::openOn(const OrderListPickOpening& opening) {
  order_ = opening;
  ListPickGrid::openOn(PickGridOpening{opening.order, opening.list, QString(), opening.write});
}

void art07i::conferma() {
  if (!DBGrid1->finishEditing()) return;
  // A row the order refused is said in the order's words.
  const PicksRun run = writeTypedPicks();
  FormRegistry& registry = forms();
  if (run.outcome == PickOutcome::Written) {
    // The order's entry and lists heard of the lines; the entry comes back.
    const PickedDocument picked = order_.order;
    const QString back = order_.backTo;
    rows()->dropHeldValues();
    close();
    if (back.isEmpty() || !registry.isOpen(back)) return;
    Form* entry = registry.show(back);
    if (auto* receiver = dynamic_cast<PickedLinesReceiver*>(entry)) receiver->linesPicked(picked);
    return;
  }
  keepTypedPicksOrClose(run);
}

}  // namespace orva::items
