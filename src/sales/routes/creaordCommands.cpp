/*
 * Carries out the route form's commands: totals, documents, removals, truck load and print. Most
 * follow one path: stop when there is no database or route, ask the clerk, let a function of the
 * route modules do the database work, report a failure through the WriteDoor, then read the grid
 * again. They work on route_ and, for a single row or stop, on chosen_, which is reset before the
 * reload once a removal was tried. The load and print forms receive the route in a RouteOpening.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include "app/Context.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/RunningBar.h"
#include "sales/routes/RouteDocuments.h"
#include "sales/routes/RouteGridModel.h"
#include "sales/routes/RouteMessages.h"
#include "sales/routes/RouteTotals.h"
#include "sales/routes/TruckLoad.h"
#include "sales/routes/creacar.h"
#include "sales/routes/creaord.h"
#include "sales/routes/prt16.h"

namespace orva::sales {

namespace route_commands {

// The questions of the route form: Yes and No, the critical icon, No as
// the default, a title naming the operation.
bool confirmed(MessageService& messages, const QString& question, const QString& title) {
  // Any answer other than Yes counts as a refusal, so callers test one value.
  return messages.show({question, title, MsgIcon::Critical, MsgButtons::YesNo, MsgAnswer::No}) == MsgAnswer::Yes;
}

}  // namespace route_commands

// Computes first and fills the boxes afterwards, so a failed count leaves the earlier figures in
// place.
void creaord::caltot() {
  db::Database* data = ctx_.dataDb();
  if (!data || route_ == 0) return;
  // The count gives the rows not yet sold their quantity to deliver: the
  // route shows them below, and does not hear them back as another's write
  // that would empty the totals it shows.
  const WriteDoor door(*this, {});
  const std::optional<RouteTotals> totals = computeRouteTotals(*data, route_);
  if (!totals) {
    door.failed(WriteAction::Save, data, kMsgRouteWriteFailed);
    return;
  }
  const QString pattern = QStringLiteral("###,###,##0.00");
  timpw->setText(formatNumber(totals->delivered, pattern));
  tdiffw->setText(formatNumber(totals->sold, pattern));
  saldow->setText(formatNumber(totals->difference(), pattern));
  reloadRoute();
}

// Called in pairs around a document run. It locks the commands and the grid, which keeps clicks
// and the Delete key off the rows, and shows the bar with its stop button. The closing call goes
// through enableCommands(true), so the print form is checked for again.
void creaord::setRunning(bool running) {
  enableCommands(!running);
  flex1->setEnabled(!running);
  ProgressBar1->setVisible(running);
  Command14->setVisible(running);
}

// Plans the documents, reports what cannot be made, asks, and then writes from the same request
// and plan, so what was confirmed is what is handed to the run.
void creaord::creo_ddc() {
  // The route shows what its own commands write as they go.
  const WriteDoor door(*this, {});
  using namespace route_commands;
  db::Database* data = ctx_.dataDb();
  if (!data || route_ == 0) return;
  WorkingState& ws = ctx_.ws();
  const QDate today = ctx_.clock().today();
  if (ws.annolav == 0) ws.annolav = today.year();
  RouteRunRequest request;
  request.company = ws.codsoc;
  request.year = ws.annolav;
  request.route = route_;
  // The two dates go in as typed; this method does not parse them.
  request.invoiceDate = datafaw->text();
  request.deliveryDate = dataw->text();
  request.today = today;
  request.transportVat = ws.ivatrasp.text();
  request.stampDutyVat = ws.ivabolli.text();
  const RoutePlan plan = planRouteDocuments(*data, request);
  if (plan.stopRows == 0) return;
  // A run refusal concerns the whole run and ends it. The refusals per stop, further down, leave
  // the other stops to be made.
  if (!plan.runRefusal.isEmpty()) {
    messages().critical(plan.runRefusal);
    return;
  }
  // Nothing to make and nothing refused: with 3 documents already made the clerk is told so, with
  // 0 that there is nothing to make.
  if (plan.documents.empty() && plan.refusals.empty()) {
    messages().critical(plan.alreadyMade > 0 ? kMsgDocumentsAlreadyMade : kMsgNothingToMake);
    return;
  }
  if (!confirmed(messages(), kAskMakeDocuments, kTitleMakeDocuments)) return;
  // With 2 refusals and 5 documents, two messages appear and the 5 are still made; with no
  // documents the method ends before the run starts.
  for (const RouteStopRefusal& refusal : plan.refusals) messages().critical(refusal.message, refusalTitle(refusal));
  if (plan.documents.empty()) return;

  setRunning(true);
  // While the run repaints between stops, only its stop button answers:
  // no other form writes inside the run's transaction.
  const RouteRunResult result = RunningBar(ProgressBar1, Command14).run(
      [&](const RunStepReport& progress) { return writeRouteDocuments(*data, request, plan, progress); });
  setRunning(false);
  // Done for every outcome and before its message, so the clerk reads the message over the rows as
  // stored.
  reloadRoute();
  switch (result.outcome) {
    case RouteRunOutcome::Made:
      Label2->show();
      if (plan.alreadyMade > 0) messages().info(kMsgSomeAlreadyMade.arg(plan.alreadyMade));
      messages().info(kMsgDocumentsMade, kTitleDocumentsMade);
      break;
    case RouteRunOutcome::Stopped: messages().info(kMsgRunStopped); break;
    case RouteRunOutcome::OutOfRange: messages().critical(kMsgAmountOutOfRange); break;
    case RouteRunOutcome::NumberUsed:
      messages().critical(result.usedByInvoice ? kMsgInvoiceNumberTaken : kMsgNoteNumberMade);
      break;
    // This outcome goes through the door with the database at hand; the other outcomes have fixed
    // messages.
    case RouteRunOutcome::Failed: door.failed(WriteAction::Save, data, kMsgRunFailed); break;
  }
}

void creaord::eliminaDoppi() {
  const WriteDoor door(*this, {});
  db::Database* data = ctx_.dataDb();
  if (!data || route_ == 0) return;
  if (!route_commands::confirmed(messages(), kAskRemoveDoubles, kTitleRemoveDoubles)) return;
  if (!removeDuplicateStops(*data, route_)) {
    door.failed(WriteAction::Save, data, kMsgRouteWriteFailed);
    return;
  }
  // Reloads the whole form, where the other removals only read the grid again.
  cambioGiro();
}

void creaord::cancellaArticolo() {
  const WriteDoor door(*this, {});
  db::Database* data = ctx_.dataDb();
  if (!data || route_ == 0) return;
  // A stop's own row is refused here; removing a stop is left to eliminaCliente.
  if (!chosen_ || chosen_->row.stopRow) {
    messages().info(kMsgChooseItemRowFirst);
    return;
  }
  if (!route_commands::confirmed(messages(), kAskRemoveItem, kTitleRemoveItem)) return;
  if (!removeRouteItem(*data, chosen_->rowId)) door.failed(WriteAction::Delete, data, kMsgRouteWriteFailed);
  // Reset before the reload, which would otherwise search for the id of a removed row.
  chosen_.reset();
  // Remembers the row at the top of the view, -1 when there is none, to return there after the
  // reload. If row 40 was on top and only 40 rows remain, index 40 no longer exists and the scroll
  // is skipped.
  const int top = flex1->rowAt(0);
  reloadRoute();
  if (top >= 0 && top < grid_->rowCount()) flex1->scrollTo(grid_->index(top, 0), QAbstractItemView::PositionAtTop);
}

// Accepts an item row as well as a stop row, because the removal goes by the stop stored in the
// chosen row.
void creaord::eliminaCliente() {
  const WriteDoor door(*this, {});
  db::Database* data = ctx_.dataDb();
  if (!data || route_ == 0) return;
  if (!chosen_) {
    messages().info(kMsgChooseRowFirst);
    return;
  }
  if (!route_commands::confirmed(messages(), kAskRemoveStop, kTitleRemoveStop)) return;
  if (!removeRouteStop(*data, chosen_->row.stop)) door.failed(WriteAction::Delete, data, kMsgRouteWriteFailed);
  chosen_.reset();
  const int top = flex1->rowAt(0);
  reloadRoute();
  if (top >= 0 && top < grid_->rowCount()) flex1->scrollTo(grid_->index(top, 0), QAbstractItemView::PositionAtTop);
}

void creaord::cambioGiro() { forms().reload(QStringLiteral("creaord")); }

void creaord::eliminaGiro() {
  const WriteDoor door(*this, {});
  db::Database* data = ctx_.dataDb();
  if (!data || route_ == 0) return;
  if (!route_commands::confirmed(messages(), kAskRemoveRoute, kTitleRemoveRoute)) return;
  if (!removeRoute(*data, route_)) door.failed(WriteAction::Delete, data, kMsgRouteWriteFailed);
  chosen_.reset();
  // Only reads the rows again; crea_sgiro would build the stops anew right after their removal.
  reloadRoute();
}

void creaord::carico() {
  if (route_ == 0) return;
  if (route_commands::confirmed(messages(), kAskMakeLoad, kTitleMakeLoad)) calcolo_carico();
}

// The load is computed before the second question, so answering No skips the display and not the
// computation.
void creaord::calcolo_carico() {
  const WriteDoor door(*this, {});
  db::Database* data = ctx_.dataDb();
  if (!data || route_ == 0) return;
  if (!computeTruckLoad(*data, route_)) {
    door.failed(WriteAction::Save, data, kMsgRouteWriteFailed);
    return;
  }
  if (!route_commands::confirmed(messages(), kAskShowLoad, kTitleMakeLoad)) return;
  forms().show<creacar>(QStringLiteral("creacar"), RouteOpening{route_, routeName_});
}

// Opens a form and writes nothing, so it needs no WriteDoor and, unlike the other questions,
// offers Yes as the default.
void creaord::stampa() {
  if (route_ == 0) return;
  if (messages().show({kAskPrintRoute, QString(), MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes}) != MsgAnswer::Yes)
    return;
  forms().show<prt16>(QStringLiteral("prt16"), RouteOpening{route_, routeName_});
}

}  // namespace orva::sales
