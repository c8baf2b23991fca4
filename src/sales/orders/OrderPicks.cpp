/*
 * Reads each picked item as an order entry row, copies it onto a copy of the caller's order
 * request and has it stored, counting the lines written. The first refusal ends the run with a
 * fresh result whose count is not the one reached so far. No transaction is opened here, so lines
 * stored before a refusal go away only when the caller rolls back.
 */
#include "sales/orders/OrderPicks.h"

#include "app/SharedMessages.h"
#include "documents/DocumentStates.h"
#include "platform/format/ItalianNumber.h"
#include "sales/SalesMessages.h"

namespace orva::sales {

items::PicksRun writeOrderPicks(db::Database& data, const OrderLineRequest& order, const OrderItemContext& item,
                                const QList<items::PickedItem>& picks) {
  using items::PickOutcome;
  items::PicksRun run{PickOutcome::Written};
  for (const items::PickedItem& pick : picks) {
    OrderItemFields shown;
    shown.ean = pick.ean;
    const OrderItemReading r = readOrderItem(data, item, pick.item, pick.ean, shown, false);
    if (r.refusal == OrderItemRefusal::UnknownBarcode) return {PickOutcome::Failed, 0, kMsgUnknownItem};
    if (r.refusal == OrderItemRefusal::NotInList) return {PickOutcome::Failed, 0, kMsgNotInList};
    OrderLineRequest line = order;
    // The request comes from the entry, so whatever it says of a text line or a line taken back is
    // cleared for the pick.
    line.textLine = false;
    line.takenBack = 0;
    line.takenBackState.clear();
    line.entry = {r.item,           r.fields.ean,   r.fields.description, r.fields.unit, QString(),
                  QString(),        plainNumber(pick.quantity), r.fields.price, r.fields.discount, QString(),
                  r.fields.vat,     documents::line_state::kSale};
    const OrderLineResult written = writeOrderLine(data, line);
    switch (written.outcome) {
      // The continue belongs to the for loop, so it goes on to the next pick past the refusal
      // wording below.
      case OrderLineOutcome::Written: ++run.lines; continue;
      case OrderLineOutcome::TooManyLines: return {PickOutcome::LineLimit};
      case OrderLineOutcome::OutOfRange: return {PickOutcome::OutOfRange};
      case OrderLineOutcome::DocumentGone: return {PickOutcome::DocumentGone};
      case OrderLineOutcome::Failed:
      case OrderLineOutcome::HeaderRefused: return {PickOutcome::Failed};
      default: break;
    }
    const documents::LineRefusal refusal = orderLineRefusal(written);
    return {PickOutcome::Failed, 0, refusal.message, refusal.notice};
  }
  return run;
}

}  // namespace orva::sales
