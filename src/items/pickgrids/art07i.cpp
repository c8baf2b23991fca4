#include "items/pickgrids/art07i.h"

#include "app/Context.h"
#include "documents/DocumentChange.h"
#include "items/pickgrids/PickGridParts.h"
#include "items/pickgrids/PickMessages.h"
#include "platform/db/Database.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/InPlaceGrid.h"

namespace orva::items {

void art07i::openOn(const OrderListPickOpening& opening) {
  order_ = opening;
  ListPickGrid::openOn(PickGridOpening{opening.order, opening.list, QString(), opening.write});
}

void art07i::conferma() {
  if (!DBGrid1->finishEditing()) return;
  db::Database* db = ctx_.dataDb();
  const PicksRun run =
      db ? confirmListPicks(*db, {rowsTable(), order_.list, order_.supplier}, typedPicks(*rows()), order_.write) : PicksRun{};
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
  // A row the order refused, in the order's words; else what the grids say
  // of a run that wrote nothing. The quantities typed stay for another
  // confirmation; with none, the grid has nothing left to do.
  tellPicksRun(*this, db, run);
  if (run.outcome == PickOutcome::DocumentGone) rows()->dropHeldValues();
  if (!holdsTypedQuantities(*rows())) close();
}

}  // namespace orva::items
