/*
 * Packs the line held in the working state into the records the documents functions take. When
 * dataDb() gives null, each call returns without a message.
 */
#include "app/procedures/StockMovements.h"

#include "app/Context.h"
#include "documents/StockMoves.h"

namespace orva {

void movven(Context& ctx) {
  const WorkingState& ws = ctx.ws();
  if (db::Database* data = ctx.dataDb())
    documents::moveSaleStock(*data, {ws.magatt.str(), ws.artsel.str(), ws.eansel.str(), ws.qtamov});
}

// The record is filled by position, so the values must keep the order of its fields.
void movacq(Context& ctx) {
  const WorkingState& ws = ctx.ws();
  if (db::Database* data = ctx.dataDb())
    documents::receiveStock(*data, {ws.magatt.str(), ws.artsel.str(), ws.eansel.str(), ws.qtamov, ws.costmov,
                                    ws.aggcos == "S", ctx.clock().today()});
}

void aggcmp(Context& ctx) {
  const WorkingState& ws = ctx.ws();
  if (db::Database* data = ctx.dataDb()) {
    documents::ItemCostUpdate update;
    update.stockSwitch = ws.magatt.str();
    update.item = ws.artsel.str();
    update.quantity = ws.qtamov;
    update.cost = ws.costmov;
    update.previousCost = ws.costprec;
    update.baseCost = ws.cobmov;
    update.discount1 = ws.sc1mov;
    update.discount2 = ws.sc2mov;
    update.discount3 = ws.sc3mov;
    update.conai = ws.conmov;
    update.discountText = ws.scomov.str();
    // The switch is handed on rather than tested here, so the decision to change costs stays with
    // updateItemCost.
    update.updatesCosts = ws.aggcos == "S";
    documents::updateItemCost(*data, update);
  }
}

}  // namespace orva
