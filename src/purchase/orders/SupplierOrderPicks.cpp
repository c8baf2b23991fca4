/*
 * Turns the items picked in the grid into supplier-order lines, one at a time and in pick order.
 * Each pick is loaded from the supplier's list, laid out as editor boxes, costed, then written,
 * and the line writer's outcomes are translated into those of the pick grid. A refusal returns at
 * once with a line count of 0, even when earlier picks were already written in the same
 * transaction.
 */
#include "purchase/orders/SupplierOrderPicks.h"

#include "platform/format/ItalianNumber.h"
#include "app/SharedMessages.h"
#include "purchase/orders/SupplierOrderMessages.h"

namespace orva::purchase {

items::PicksRun writeSupplierOrderPicks(db::Database& data, const SupplierLineRequest& order,
                                        const QString& supplierList, const QList<items::PickedItem>& picks) {
  using items::PickOutcome;
  items::PicksRun run{PickOutcome::Written};
  for (const items::PickedItem& pick : picks) {
    const LineItemLoad load = loadLineItem(data, pick.item, supplierList, LineItemRule::ListCosts);
    if (load.found == LineItemFound::Unknown) return {PickOutcome::Failed, 0, kMsgUnknownItem};
    const LineItemView& v = load.view;
    // A fresh copy for each pick, so no value of the previous item carries over to an item whose
    // card leaves it empty.
    SupplierLineRequest r = order;
    r.item = pick.item;
    r.description = v.description.value_or(QString());
    r.unit = v.unit.value_or(QString());
    r.supplierCode = v.supplierCode.value_or(QString());
    r.ean = pick.ean.isEmpty() ? v.ean.value_or(QString()) : pick.ean;
    // The boxes go by position: the picked quantity is the seventh, between the goods discount and
    // the levy, and the last three stay empty.
    r.boxes = {v.vat.value_or(QString()),       v.base.value_or(QString()),      v.discount1.value_or(QString()),
               v.discount2.value_or(QString()), v.discount3.value_or(QString()), v.goods.value_or(QString()),
               plainNumber(pick.quantity),      v.levy.value_or(QString()),      v.finished.value_or(QString()),
               QString(),                       QString(),                       QString()};
    // The editor's "Conferma": the cost of the boxes, then the write.
    if (const LineCostRefusal refused = computeLineCost(r.boxes))
      return {PickOutcome::Failed, 0, lineCostMessage(refused)};
    r.lists = SalePriceLists::None;
    const SupplierLineResult written = writeSupplierLine(data, r);
    switch (written.outcome) {
      case SupplierLineOutcome::Written: ++run.lines; break;
      case SupplierLineOutcome::Failed: return {PickOutcome::Failed};
      case SupplierLineOutcome::OutOfRange: return {PickOutcome::OutOfRange};
      case SupplierLineOutcome::TooManyLines: return {PickOutcome::LineLimit};
      case SupplierLineOutcome::DocumentGone: return {PickOutcome::DocumentGone};
      case SupplierLineOutcome::NotNumeric:
      case SupplierLineOutcome::UnknownVat:
      case SupplierLineOutcome::UnknownItem: return {PickOutcome::Failed, 0, supplierLineMessage(written)};
    }
  }
  return run;
}

}  // namespace orva::purchase
