#include "items/pickgrids/art07i.h"

#include "app/Context.h"
#include "documents/DocumentChange.h"
#include "items/pickgrids/PickGridParts.h"
#include "items/pickgrids/PickMessages.h"
#include "platform/db/Database.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/InPlaceGrid.h"

namespace orva::items {

art07i::art07i(Context& ctx) : ListPickGrid(ctx, Kind::Inventory), ctx_(ctx) {}

void art07i::openOn(const OrderListPickOpening& opening) {
  order_ = opening;
  ListPickGrid::openOn(PickGridOpening{opening.order, opening.list, QString(), opening.write});
}

void art07i::conferma() {
  if (!DBGrid1->finishEditing()) return;
  db::Database* db = ctx_.dataDb();
  PicksRun run;
  {
    // The lines are written into the order's document, which hears of
    // them. A row the order refused is said in the order's words; else what
    // the grids say of a run that wrote nothing.
    const WriteDoor door(*this, {});
    if (db) run = confirmListPicks(*db, {rowsTable(), order_.list, order_.supplier}, typedPicks(*rows()), order_.write);
    tellPicksRun(*this, db, run);
  }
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
  // A document another user deleted takes none of them. The quantities
  // typed stay for another confirmation; with none, the grid has nothing
  // left to do.
  if (run.outcome == PickOutcome::DocumentGone) rows()->dropHeldValues();
  if (!holdsTypedQuantities(*rows())) close();
}

}  // namespace orva::items
