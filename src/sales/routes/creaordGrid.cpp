/*
 * Turns clicks in the route grid into writes on the route and into openings of other forms. A
 * click first stores the amount still waiting for the row before, then reads the clicked row anew,
 * keeps it in chosen_ and copies it to the working state; the column decides which form or entry
 * frame opens. The entry methods write to the row in chosen_, so a click has to come before them,
 * while deleteRow works on the grid's current row.
 */
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

#include "app/Context.h"
#include "app/procedures/Virgola.h"
#include "items/card/ItemRecord.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QueryGrid.h"
#include "sales/routes/RouteGridModel.h"
#include "sales/routes/RouteMessages.h"
#include "sales/routes/creaord.h"
#include "sales/routes/gir01.h"
#include "platform/PlatformMessages.h"

namespace orva::sales {

namespace route_grid_edit {

// Keeps the grid's first visible row across a change of its rows.
class ScrollKept {
 public:
  // The position is read here, so the object has to be made before the rows change, and the grid
  // has to outlive it.
  explicit ScrollKept(QTableView* grid) : grid_(grid), at_(grid->verticalScrollBar()->value()) {}
  ~ScrollKept() { grid_->verticalScrollBar()->setValue(at_); }

 private:
  QTableView* grid_;
  int at_;
};

}  // namespace route_grid_edit

// The grid supplies just the row id; the row itself is read from the database, so the answer
// reflects what is stored and not what the cells show. Row -1, which an invalid current index
// gives, a missing database and a row no longer stored all give nullopt.
std::optional<creaord::Chosen> creaord::chosenAt(int gridRow) const {
  if (gridRow < 0 || gridRow >= grid_->rowCount()) return std::nullopt;
  db::Database* data = ctx_.dataDb();
  if (!data) return std::nullopt;
  const int64_t rowId = gridValue(*grid_, gridRow, RouteGridModel::kRowId).toLongLong();
  const std::optional<RouteRow> row = readRouteRow(*data, rowId);
  if (!row) return std::nullopt;
  return Chosen{gridRow, rowId, *row};
}

// The chosen row's customer, site and item become the working state's, as
// the forms the grid opens expect them.
void creaord::choose(const Chosen& chosen) {
  chosen_ = chosen;
  WorkingState& ws = ctx_.ws();
  ws.clisel = chosen.row.stop.customer;
  ws.dclisel = gridValue(*grid_, chosen.gridRow, RouteGridModel::kName).toString();
  ws.sedsel = chosen.row.stop.site;
  ws.artsel = chosen.row.item;
}

// Frame7, where an item is added, is not in the list: it stays open when another row is clicked,
// and carica then adds the item to the stop chosen last.
void creaord::hideEntryFrames() {
  for (QGroupBox* frame : {Frame1, Frame4, Frame6, Frame8}) frame->hide();
}

void creaord::openEntry(QGroupBox* frame, QLineEdit* box) {
  frame->show();
  // The box waits, empty, for what the clerk types for the row chosen.
  showRecord(
      [box] {
        // The clearing is not the clerk's typing, so the box's signals are held back while it
        // happens.
        const QSignalBlocker quiet(box);
        box->clear();
      },
      {box});
  box->setFocus();
}

// The order matters: the waiting amount belongs to the old chosen_, so it is written before choose
// replaces it. When the clicked row cannot be read, the frames are already hidden but chosen_
// keeps the earlier row.
void creaord::clickCell(int row, const QString& column) {
  // An amount typed for the row chosen before is written first, as leaving
  // it writes it; refused, the row stays chosen.
  if (!writeTypedAmount()) return;
  hideEntryFrames();
  const std::optional<Chosen> chosen = chosenAt(row);
  if (!chosen) return;
  seqini_ = chosen->row.sequence.value_or(0);
  WorkingState& ws = ctx_.ws();
  choose(*chosen);
  // A click without a column chooses the row and opens nothing.
  if (column.isEmpty()) return;
  if (column == RouteGridModel::kCustomer || column == RouteGridModel::kName) {
    if (column == RouteGridModel::kCustomer) {
      // The look-up starts from the customer clicked and adds the one chosen
      // to this route at the sequence clicked, whatever carrier another form
      // made the working one.
      registerCaller(ws, callerEntry::creaord);
      forms().show<RouteCustomerLookupTarget>(
          QStringLiteral("cli04"),
          RouteCustomerLookupOpening{PartyLookupOpening{ws.clisel, ws.dclisel},
                                     CustomerRouteStop{route_, chosen->row.sequence.value_or(0)}});
    } else {
      showInvoices(chosen->row.stop.customer);
    }
    // Both the code and the name column come here, so on a stop row the move form opens on top of
    // the look-up or the invoices.
    if (chosen->row.stopRow) openCustomerMove();
    return;
  }
  if (column == RouteGridModel::kSequence) {
    // riordina sets the sequence for a whole stop, so it is asked for on the stop's own row and
    // not on its items.
    if (!chosen->row.stopRow) {
      messages().info(kMsgSequenceOnStopRow);
      return;
    }
    openEntry(Frame1, sgirow);
    return;
  }
  if (column == RouteGridModel::kItem) {
    ws.sgirosel = chosen->row.sequence.value_or(0);
    Frame7->show();
    codarw->clear();
    codarw->setFocus();
    return;
  }
  // A column outside these three has no entry frame: the click has chosen the row and ends there.
  QGroupBox* frame = column == RouteGridModel::kQuantity ? Frame4
                     : column == RouteGridModel::kSold   ? Frame8
                     : column == RouteGridModel::kPrice  ? Frame6
                                                         : nullptr;
  if (!frame) return;
  // A stop row carries no item: its amounts would be stored nowhere.
  if (chosen->row.stopRow) {
    messages().info(kMsgAmountOnItemRow);
    return;
  }
  openEntry(frame, frame == Frame4 ? quanw : frame == Frame8 ? diffw : prezzow);
}

// Shows the typed text in the chosen row's cell without storing it. An empty box is passed over,
// so the cell keeps its last text until storeAmount puts 0 there.
void creaord::mirror(QLineEdit* box, const QString& column) {
  if (!chosen_ || box->text().isEmpty()) return;
  const int at = grid_->columnIndex(column);
  if (at < 0) return;
  route_grid_edit::ScrollKept kept(flex1);
  grid_->mirror(chosen_->gridRow, at, box->text());
}

// Returns whether the caller may go on to another row or close. The agg_ methods ignore the
// answer; writeTypedAmount passes it on to clickCell and queryClose.
bool creaord::storeAmount(RouteAmount amount, QLineEdit* box, QGroupBox* frame, const QString& column) {
  db::Database* data = ctx_.dataDb();
  // With no row chosen or no database there is nothing to store, and true lets the click or the
  // close go on.
  if (!chosen_ || !data) return true;
  route_grid_edit::ScrollKept kept(flex1);
  const WriteDoor door(*this, {box});
  const RouteRowWrite written = storeRouteAmount(*data, chosen_->rowId, amount, box->text());
  // typedAmount_ is left as it was here, so a waiting text that is not a number stops each further
  // click or close until it is corrected.
  if (written == RouteRowWrite::NotANumber) {
    messages().critical(kMsgNotNumeric);
    box->setFocus();
    return false;
  }
  // Any other answer was said: the amount is not kept waiting.
  typedAmount_ = nullptr;
  switch (written) {
    case RouteRowWrite::NotANumber:
      break;
    case RouteRowWrite::Written:
      // With 5 in the cell and the box emptied, mirror left the 5 standing; once the empty amount
      // is written the cell is set to 0.
      if (box->text().trimmed().isEmpty()) grid_->mirror(chosen_->gridRow, grid_->columnIndex(column), QStringLiteral("0"));
      break;
    case RouteRowWrite::StopRow:
      messages().info(kMsgAmountOnItemRow);
      break;
    case RouteRowWrite::NoRow:
      door.failed(WriteAction::Save, data, kMsgRouteRowMissing);
      break;
    case RouteRowWrite::Failed:
      door.failed(WriteAction::Save, data, kMsgRouteWriteFailed);
      break;
  }
  // An amount refused is given up with its frame.
  if (written != RouteRowWrite::Written) showRecord({}, {box});
  frame->hide();
  // A missing row or a failed write answers false and so stops the click or close that asked for
  // it. typedAmount_ is null by then, so the next try is not held up by the same amount.
  return written == RouteRowWrite::Written || written == RouteRowWrite::StopRow;
}

void creaord::agg_qta() { storeAmount(RouteAmount::Quantity, quanw, Frame4, RouteGridModel::kQuantity); }
void creaord::agg_dif() { storeAmount(RouteAmount::Sold, diffw, Frame8, RouteGridModel::kSold); }
void creaord::agg_pv() { storeAmount(RouteAmount::Price, prezzow, Frame6, RouteGridModel::kPrice); }

// typedAmount_ points to the box whose text is not yet stored, or is null. A box that is neither
// quanw nor diffw is taken to be the price box.
bool creaord::writeTypedAmount() {
  if (!typedAmount_) return true;
  if (typedAmount_ == quanw) return storeAmount(RouteAmount::Quantity, quanw, Frame4, RouteGridModel::kQuantity);
  if (typedAmount_ == diffw) return storeAmount(RouteAmount::Sold, diffw, Frame8, RouteGridModel::kSold);
  return storeAmount(RouteAmount::Price, prezzow, Frame6, RouteGridModel::kPrice);
}

bool creaord::queryClose() { return writeTypedAmount(); }

// The new sequence is stored before the question about renumbering, so answering No keeps it and
// leaves the other stops as they are.
void creaord::riordina() {
  db::Database* data = ctx_.dataDb();
  if (!chosen_ || !data) return;
  const std::optional<int> sequence = typedRouteSequence(sgirow->text());
  if (!sequence) {
    messages().critical(kMsgNotNumeric);
    sgirow->setFocus();
    return;
  }
  const WriteDoor door(*this, {sgirow});
  if (!setStopSequence(*data, chosen_->row.stop, *sequence)) {
    door.failed(WriteAction::Save, data, kMsgRouteWriteFailed);
    return;
  }
  Frame1->hide();
  if (messages().show({kAskRenumber, kTitleRenumber, MsgIcon::Critical, MsgButtons::YesNo, MsgAnswer::No}) ==
      MsgAnswer::Yes) {
    if (!renumberRoute(*data, route_)) door.failed(WriteAction::Save, data, kMsgRouteWriteFailed);
  }
  // Reached after Yes, No and a failed renumbering alike, since the stop's own sequence has
  // changed in each case.
  reloadRoute();
}

// A code that finds no item leaves the description as it is; an item without a description empties
// it.
void creaord::deart() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  if (const std::optional<items::ItemRecord> item = items::readItem(*data, FixedText<15>(codarw->text()).shown().trimmed()))
    desartw->setText(item->desart.value_or(QString()));
}

void creaord::carica() {
  // The price is put back into the box in its comma form before it is parsed, so the clerk sees
  // the very text that is checked.
  prezzo2w->setText(commaDecimalText(prezzo2w->text()));
  const std::optional<Currency> price = parseTypedAmount(prezzo2w->text());
  if (!price) {
    messages().critical(kMsgNotNumeric);
    prezzo2w->setFocus();
    return;
  }
  if (codarw->text().trimmed().isEmpty()) {
    messages().critical(kMsgItemCodeEmpty);
    codarw->setFocus();
    return;
  }
  db::Database* data = ctx_.dataDb();
  if (!chosen_ || !data) return;
  // Its destructor runs when the method returns, after reloadRoute, and so puts the scroll
  // position back on the reloaded grid.
  route_grid_edit::ScrollKept kept(flex1);
  // The frame is emptied for the next item once this one is written.
  const WriteDoor door(*this, {codarw, desartw, prezzo2w});
  std::optional<int> sequence = chosen_->row.sequence;
  if (!addRouteItem(*data, chosen_->row.stop, sequence, {codarw->text().trimmed(), desartw->text(), *price}))
    door.failed(WriteAction::Save, data, kMsgRouteRowMissing);
  reloadRoute();
  Frame7->hide();
  codarw->clear();
  desartw->clear();
  prezzo2w->clear();
}

// The row kind decides how much goes: a stop row removes the stop through its key, an item row
// just the record with that row id. Answering No leaves the method before anything is written and
// keeps chosen_.
void creaord::deleteRow() {
  db::Database* data = ctx_.dataDb();
  const std::optional<Chosen> current = chosenAt(flex1->currentIndex().row());
  if (!current || !data) return;
  const WriteDoor door(*this, {});
  if (current->row.stopRow) {
    if (messages().show({kAskRemoveStop, kTitleRemoveStop, MsgIcon::Critical, MsgButtons::YesNo, MsgAnswer::No}) !=
        MsgAnswer::Yes)
      return;
    if (!removeRouteStop(*data, current->row.stop)) door.failed(WriteAction::Delete, data, kMsgRouteWriteFailed);
  } else {
    if (messages().show({kAskRemoveItem, kTitleRemoveItem, MsgIcon::Critical, MsgButtons::YesNo, MsgAnswer::No}) !=
        MsgAnswer::Yes)
      return;
    if (!removeRouteItem(*data, current->rowId)) door.failed(WriteAction::Delete, data, kMsgRouteWriteFailed);
  }
  // The grid row and the record held in chosen_ may no longer exist, so the entry methods must
  // find no row until the next click.
  chosen_.reset();
  crea_sgiro();
}

// The two placeholders take the working company and then the customer; the newest invoices come
// first. vedo_ven is called once the grid has been reloaded.
void creaord::showInvoices(int32_t customer) {
  F_vendite->show();
  reloadGrid(*invoices_, ctx_.dataDb(),
             QStringLiteral("SELECT dataor AS Data, numero AS Numero, dsccliente AS \"Ragione sociale\", totale AS Importo "
                            "FROM fatte WHERE codutente = ? AND cliente = ? ORDER BY dataor DESC"),
             {ctx_.ws().codsoc, customer});
  vedo_ven();
}

void creaord::openCustomerMove() {
  if (!chosen_) return;
  const RouteMoveOpening move{route_, chosen_->row.stop.customer,
                              gridValue(*grid_, chosen_->gridRow, RouteGridModel::kName).toString()};
  // An open move takes the customer now chosen and comes to the front.
  forms().show<gir01>(QStringLiteral("gir01"), move);
}

}  // namespace orva::sales
