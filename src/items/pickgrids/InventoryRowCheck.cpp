#include "items/pickgrids/InventoryRowCheck.h"

#include "items/pickgrids/PickMessages.h"

namespace orva::items {

namespace inventory_row_check_detail {

bool emptyText(const QVariant& cell) { return cell.isValid() && !cell.isNull() && cell.toString().isEmpty(); }

}  // namespace inventory_row_check_detail

std::optional<QString> inventoryRowRefusal(const InventoryGridRow& row) {
  using inventory_row_check_detail::emptyText;
  if (emptyText(row.description)) return kMsgPickNoDescription;
  if (emptyText(row.unit)) return kMsgPickNoUnit;
  if (emptyText(row.packaging)) return kMsgPickNoPackaging;
  if (emptyText(row.price)) return kMsgPickNoPrice;
  if (emptyText(row.vat)) return kMsgPickNoVat;
  // The grid keeps an emptied quantity cell as no value: the only way this
  // row can have lost its quantity is the user clearing the cell.
  if (row.quantity.isNull() || !row.quantity.isValid() || emptyText(row.quantity)) return QString();
  return std::nullopt;
}

}  // namespace orva::items
