#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace orva::items {

// A sale list row as the inventory grid shows it, about to be saved.
struct InventoryGridRow {
  QVariant description, unit, packaging, price, vat, quantity;
};

// The inventory grid's check before a list row is saved: the description,
// unit, packaging, price and VAT cells in this order, the first holding the
// empty text refusing the save with its message; a cell with no value at
// all passes. Then an emptied quantity cell refuses the save without a
// word. None when the row may be saved; an empty text for the silent
// refusal.
std::optional<QString> inventoryRowRefusal(const InventoryGridRow& row);

}  // namespace orva::items
