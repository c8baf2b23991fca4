#pragma once

#include <QString>

#include "documents/DocumentVariants.h"
#include "documents/InventoryCount.h"

namespace orva::stock {

// The two kinds of inventory. Their entry forms are one form; everything
// in which they differ is one row of this table.
enum class InventoryKind { SingleItems = 0, Whole = 2 };

struct InventoryKindRules {
  InventoryKind kind;
  QString form;  // the entry form's name
  int cliente;   // the kind as the header stores it
  // The line amount and the value by VAT code.
  const documents::DocumentVariants* variants;
  // How the confirmation registers the counts into stock.
  documents::InventoryCountRule confirmation;
  // The date of the header: the one typed, or the day of each write.
  bool headerDateTyped;
  // A barcode typed in the entry row gives the line its item.
  bool barcodeGivesItem;
  // An item code missing from the items is said (else the row waits in the
  // quantity without a word).
  bool saysItemMissing;
  // The grid shows the stock on hand and takes the count and cost typed in
  // place; the line buttons wait disabled rather than hidden.
  bool gridEditable;
};

// An inventory of single items, typed line by line.
inline const InventoryKindRules kSingleItemsInventory{
    .kind = InventoryKind::SingleItems,
    .form = QStringLiteral("inv02"),
    .cliente = 0,
    .variants = &documents::kSingleInventoryVariants,
    // The counts add to the items' inventory quantities and stock.
    .confirmation = documents::InventoryCountRule::AddToStock,
    // The clerk types the header's date.
    .headerDateTyped = true,
    .barcodeGivesItem = true,
    .saysItemMissing = true,
    // Lines are typed in the entry row only.
    .gridEditable = false,
};

// A whole inventory: every stocked item of the groups added, counted in
// the grid.
inline const InventoryKindRules kWholeInventory{
    .kind = InventoryKind::Whole,
    .form = QStringLiteral("inv02a"),
    .cliente = 2,
    .variants = &documents::kWholeInventoryVariants,
    // The stock becomes the count; an item not counted keeps its own.
    .confirmation = documents::InventoryCountRule::SetStock,
    // Each write dates the header with the day.
    .headerDateTyped = false,
    // A barcode typed is checked, the item code stays as typed.
    .barcodeGivesItem = false,
    // An unknown code waits in the count without a word.
    .saysItemMissing = false,
    .gridEditable = true,
};

// The rules of the kind a header stores; none for any other value.
const InventoryKindRules* inventoryKindOf(int cliente);

}  // namespace orva::stock
