#include "purchase/orders/SupplierOrderPicks.h"

#include "platform/format/ItalianNumber.h"

namespace orva::purchase {

items::OrderPicksRun writeSupplierOrderPicks(db::Database& data, const SupplierLineRequest& order,
                                             const QList<items::PickedListRow>& rows) {
  using items::PickOutcome;
  items::OrderPicksRun run{PickOutcome::Written};
  const QString zero = QStringLiteral("0");
  for (const items::PickedListRow& row : rows) {
    SupplierLineRequest r = order;
    r.item = row.item;
    r.description = row.description;
    r.unit = row.unit;
    r.supplierCode = row.supplierCode;
    r.ean = row.ean;
    r.received = zero;
    const QString cost = formatPlain(row.price);
    r.boxes = {row.vat, cost, zero, zero, zero, QString(), formatPlain(Decimal(row.quantity)), zero, cost,
               zero, zero, zero};
    r.lists = SalePriceLists::None;
    const SupplierLineResult written = writeSupplierLine(data, r);
    switch (written.outcome) {
      case SupplierLineOutcome::Written: ++run.lines; break;
      case SupplierLineOutcome::Failed: return {PickOutcome::Failed};
      case SupplierLineOutcome::OutOfRange: return {PickOutcome::OutOfRange};
      case SupplierLineOutcome::TooManyLines: return {PickOutcome::LineLimit};
      case SupplierLineOutcome::NotNumeric:
      case SupplierLineOutcome::UnknownVat:
      case SupplierLineOutcome::UnknownItem: return {PickOutcome::Failed, 0, supplierLineMessage(written)};
    }
  }
  return run;
}

}  // namespace orva::purchase
